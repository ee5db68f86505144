#include "core/output/update_verdict.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(VersionPage, TheFourCharactersFromTheSecondVWhenTheyReadBackAsANumber) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"kuvv5.6", "v5.6"},         {"<p>Latest: kuvv5.6</p>", "v5.6"},
        {"kuvv5.67", "v5.6"},         // four characters, whatever follows
        {"kuvv5.6 kuvv5.7", "v5.6"},  // the first marker counts
        {"kuvv556", "v556"},          // a number all the same
        {"kuvv5.x", std::nullopt},    // not a number
        {"kuvv5.0", std::nullopt},    // reads back as 5
        {"kuvv.56", std::nullopt},    // reads back as 0.56
        {"kuvv 56", std::nullopt},   {"kuvvinf", std::nullopt},
        {"kuvvnan", std::nullopt},   {"kuvv5.", std::nullopt},   // cut short by the page's end
        {"kuvv", std::nullopt},      {"KUVV5.6", std::nullopt},  // the marker is matched exactly
        {"kuv v5.6", std::nullopt},  {"v5.6", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [page, version] : cases) EXPECT_EQ(versionFromPage(page), version) << page;
}

TEST(UpdateVerdict, ComparesForDifferenceWithTheRunningVersion) {
    struct Case {
        std::string page;
        UpdateOutcome outcome;
        std::string version;
    };
    const Case cases[] = {
        {"kuvv5.6", UpdateOutcome::Newer, "v5.6"},
        {"kuvv5.4", UpdateOutcome::Newer, "v5.4"},  // older, and announced all the same
        {"kuvv5.5", UpdateOutcome::Same, "v5.5"},
        {"<html>kuvv5.5</html>", UpdateOutcome::Same, "v5.5"},
        {"kuvv5.x", UpdateOutcome::ServerError, ""},
        {"502 Bad Gateway", UpdateOutcome::ServerError, ""},
        {"", UpdateOutcome::NoConnection, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const UpdateVerdict verdict = updateVerdict(c.page);
        EXPECT_EQ(verdict.outcome, c.outcome);
        EXPECT_EQ(verdict.version, c.version);
    }
}

}  // namespace
}  // namespace kuv

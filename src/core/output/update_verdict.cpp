#include "core/output/update_verdict.h"

#include <algorithm>
#include <charconv>

namespace kuv {

namespace {

constexpr std::string_view kMarker = "kuvv";
constexpr std::size_t kVersionLength = 4;

// Whether the text, read as a decimal number and written back, is the same text: "5.6" is,
// "5.x", "5.0" and " 56" are not.
bool readsBackAsNumber(std::string_view text) {
    // from_chars would also take "inf" and "nan"; a version is made of digits and a point.
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }))
        return false;
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return false;
    char written[32];
    const auto write = std::to_chars(written, written + sizeof written, value);
    return std::string_view(written, static_cast<std::size_t>(write.ptr - written)) == text;
}

}  // namespace

std::optional<std::string> versionFromPage(std::string_view page) {
    const std::size_t marker = page.find(kMarker);
    if (marker == std::string_view::npos) return std::nullopt;
    const std::string_view version = page.substr(marker + kMarker.size() - 1, kVersionLength);
    if (version.size() < kVersionLength || !readsBackAsNumber(version.substr(1)))
        return std::nullopt;
    return std::string(version);
}

UpdateVerdict updateVerdict(std::string_view page, std::string_view running) {
    if (page.empty()) return {UpdateOutcome::NoConnection, {}};
    std::optional<std::string> version = versionFromPage(page);
    if (!version) return {UpdateOutcome::ServerError, {}};
    const UpdateOutcome outcome = *version == running ? UpdateOutcome::Same : UpdateOutcome::Newer;
    return {outcome, std::move(*version)};
}

}  // namespace kuv

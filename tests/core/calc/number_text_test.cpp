#include "core/base/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kuv {
namespace {

TEST(LeadingNumber, ReadsTheLongestLeadingDecimalNumber) {
    struct Case {
        const char* text;
        double value;
    };
    const std::vector<Case> cases = {
        {"7", 7},
        {"+7", 7},
        {"-2.5", -2.5},
        {"09", 9},
        {"3.25 kg", 3.25},
        {"1.2.3", 1.2},
        {"1-15", 1},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1.", 1},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2.5e+1x", 25},
        // An exponent counts only when digits follow it.
        {"2e", 2},
        {"2e+", 2},
        {"2ex5", 2},
        // No number at the start: 0.
        {"", 0},
        {"abc", 0},
        {"x9", 0},
        {".", 0},
        {"-", 0},
        {"+.", 0},
        {"e5", 0},
        {" 5", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

// Short numbers take a quicker way than from_chars; the value must be the same to the last bit,
// or a sum, a rounding or a comparison with a limit could come out differently.
TEST(LeadingNumber, ShortAndLongDecimalsReadExactlyAsFromChars) {
    std::mt19937_64 random(20261216);
    for (int n = 0; n < 20000; ++n) {
        const int length = 1 + static_cast<int>(random() % 18);
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int k = 0; k < length; ++k) text += static_cast<char>('0' + random() % 10);
        if (random() % 5 != 0) text.insert(text.size() - random() % (length + 1), ".");
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double read = leadingNumber(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected))
            << text;
        if (HasFailure()) return;
    }
}

TEST(RoundDecimals, RoundsHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    const std::vector<Case> cases = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {2.4, 0, 2},
        {0.125, 2, 0.13},
        {-0.125, 2, -0.13},
        {7.26, 1, 7.3},
        {4.0 / 3.0, 3, 1.333},
        {7.9975, 3, 7.998},
        {-7.9975, 3, -7.998},
        {0.04995, 3, 0.05},
        // Stored just below the half: the hair added to the scaled magnitude lifts them.
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {0.285, 2, 0.29},
        // ... but it is only a hair.
        {0.49999999999, 0, 0},
        {-0.49999999999, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(roundDecimals(c.value, c.decimals), c.rounded)
            << c.value << " to " << c.decimals << " decimals";
    }
}

TEST(FixedText, WritesExactlyTheGivenDecimals) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const std::vector<Case> cases = {
        {2, 3, "2.000"},
        {10, 1, "10.0"},
        {7.998, 1, "8.0"},
        {0.0625, 3, "0.063"},
        {1.005, 2, "1.01"},  // rounded by our rule, not by the formatter's
        {-0.05, 1, "-0.1"},
        {12345.678, 1, "12345.7"},
        {3.7, 0, "4"},
        // Values that round to zero lose their sign.
        {-0.04, 1, "0.0"},
        {-0.0, 3, "0.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.value << ", " << c.decimals;
}

}  // namespace
}  // namespace kuv

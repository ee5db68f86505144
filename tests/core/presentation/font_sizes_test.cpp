/*
 * Checks the conversions between font size settings, typed sizes and grid text sizes. Each test
 * walks a table of inputs and expected results, and streams the input into the failure message so
 * that the failing row can be found.
 */
#include <gtest/gtest.h>

#include "core/presentation/font_sizes.h"

namespace kuv {
namespace {

TEST(FontSizes, StoredChoiceGivesTheBaseSize) {
    const struct {
        const char* stored;
        int size;
    } cases[] = {{"1", 7},  {"2", 8},  {"3", 9},  {"4", 11}, {"5", 13}, {"14", 14}, {"20", 20},
                 {"25", 25}, {"26", 0}, {"13", 0}, {"10", 0}, {"6", 0},  {"", 0},    {"abc", 0},
                 {"14.5", 0}};
    // The strings 1 to 5 are preset numbers, while 14 to 25 are sizes in themselves. Anything else
    // gives 0, including 10 and 13.
    for (const auto& c : cases) EXPECT_EQ(fontSizeForSetting(c.stored), c.size) << c.stored;
}

TEST(FontSizes, CustomSizeIsSevenToTwentyFiveAndStoredAboveThirteen) {
    const struct {
        const char* typed;
        std::optional<int> size;
        const char* stored;
    } cases[] = {{"7.9", 7, ""},          {"7", 7, ""},   {"10", 10, ""}, {"13", 13, ""},
                 {"14", 14, "14"},        {"20", 20, "20"}, {"25", 25, "25"},
                 {"25.5", std::nullopt, ""}, {"26", std::nullopt, ""}, {"6", std::nullopt, ""},
                 {"abc", std::nullopt, ""}, {"", std::nullopt, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(customFontSize(c.typed), c.size) << c.typed;
        if (c.size) {
            // Sizes up to 13 must give an empty setting: a stored "10" would read back as 0 in the
            // test above, whereas "14" reads back as 14.
            EXPECT_EQ(customFontsSetting(*c.size), c.stored) << c.typed;
        }
    }
}

TEST(FontSizes, GridTextFollowsTheLanguage) {
    const struct {
        int base, chinese, english;
    } cases[] = {{7, 9, 12}, {8, 11, 13}, {9, 12, 15}, {11, 15, 18}, {13, 17, 22}, {25, 33, 42}};
    for (const auto& c : cases) {
        EXPECT_EQ(gridTextSize(c.base, false), c.chinese) << c.base;
        EXPECT_EQ(gridTextSize(c.base, true), c.english) << c.base;
    }
}

}  // namespace
}  // namespace kuv

/*
 * Checks the arithmetic and the captions behind the choice of roof height and row height for a new
 * document. The largest row height comes from the screen, the roof and the number of rows, and it
 * then bounds the row box and appears in its caption. Values outside a range wrap to its other end
 * here instead of being held at the nearer one.
 */
#include "core/window/start_template.h"

#include <gtest/gtest.h>

#include <vector>

namespace kuv {
namespace {

// The grid area is the screen less the roof, caption, frame, status bar and a margin of 15: at
// 1080 pixels and a roof of 160 that is 858 for every grid row together.
ScreenMetrics screenOf(int height) { return {1920, height, 23, 4, 4, 20, 26}; }

TEST(StartTemplate, MaxRowHeightCountsTheRowsOfTheChosenShape) {
    struct Case {
        int screenHeight, roofHeight, customers;
        bool single;
        int expected;
    };
    // The number of rows is the customers plus 13, or plus 12 with a single competitor. On the 600
    // pixel screen 288 / 28 gives 10, so the minimum of 15 takes over.
    const std::vector<Case> cases = {
        {1080, 160, 15, false, 30},  // 858 / 28
        {1080, 160, 15, true, 31},   // 858 / 27
        {1080, 160, 6, false, 45},   // 858 / 19
        {1080, 250, 3, true, 51},    // 768 / 15
        {800, 250, 15, false, 17},   // 488 / 28
        {600, 250, 15, false, 15},   // 288 / 28 is below the smallest row height
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogMaxRowHeight(screenOf(c.screenHeight), c.roofHeight, c.customers, c.single),
                  c.expected)
            << c.screenHeight << " " << c.roofHeight << " " << c.customers << " " << c.single;
}

TEST(StartTemplate, RowBoxGoesHalfwayUpTheRange) {
    // The maximum here is 30, and (15 + 30) / 2 = 22.5 is cut to 22.
    EXPECT_EQ(middleRowHeight(dialogMaxRowHeight(screenOf(1080), 160, 15, false)), 22);
    EXPECT_EQ(middleRowHeight(47), 31);
    EXPECT_EQ(middleRowHeight(15), 15);
}

TEST(StartTemplate, RoofHeightWrapsToTheOtherEnd) {
    // A value within a tiny distance of a limit counts as the limit, so 250.00000001 stays at 250
    // while 250.001 wraps to 100.
    const std::vector<std::pair<double, int>> cases = {
        {260, 100},         {251, 100}, {250, 250}, {250.00000001, 250},
        {250.001, 100},     {90, 250},  {99, 250},  {100, 100},
        {99.99999999, 100}, {0, 250},   {160, 160},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(wrapRoofHeight(value), expected) << value;
}

TEST(StartTemplate, TypedRoofHeightWaitsForMoreDigitsOnlyBelowTheRange) {
    // Typing 1, 12, 120 keeps every step; typing 2, 26, 260 wraps at the last one.
    EXPECT_EQ(typedRoofHeight(1), std::nullopt);
    // 12 may be the start of 120, so wrapping it at once would replace the text while it is being
    // typed. No further digit can bring 260 back into the range, so it wraps.
    EXPECT_EQ(typedRoofHeight(12), std::nullopt);
    EXPECT_EQ(typedRoofHeight(120), 120);
    EXPECT_EQ(typedRoofHeight(260), 100);
    EXPECT_EQ(typedRoofHeight(999), 100);
}

TEST(StartTemplate, RowHeightWrapsAtBothEnds) {
    // The lower end is fixed at 15 and the upper one is the second argument.
    EXPECT_EQ(wrapRowHeight(27, 26), 15);
    EXPECT_EQ(wrapRowHeight(14, 26), 26);
    EXPECT_EQ(wrapRowHeight(26, 26), 26);
    EXPECT_EQ(wrapRowHeight(15, 26), 15);
}

TEST(StartTemplate, CaptionsInBothLanguages) {
    EXPECT_EQ(rowHeightCaption(26, false), "表格行高（15-26）");
    EXPECT_EQ(rowHeightCaption(26, true), "Row Height (15-26)");
    EXPECT_EQ(sizesCaption(160, 17, false), "当前屋顶高度：160\r\n当前行高：17");
    EXPECT_EQ(sizesCaption(160, 17, true), "Current Roof Height: 160\r\nCurrent Row Height: 17");
}

}  // namespace
}  // namespace kuv

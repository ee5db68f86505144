#include "core/window/start_template.h"

#include <gtest/gtest.h>

#include <vector>

namespace kuv {
namespace {

TEST(StartTemplate, MaxRowHeightCountsTheRowsOfTheChosenShape) {
    struct Case {
        int clientHeight, roofHeight, customers;
        bool single;
        int expected;
    };
    const std::vector<Case> cases = {
        {900, 160, 15, false, 26},  // 740 / 28
        {900, 160, 15, true, 27},   // 740 / 27
        {1053, 160, 6, false, 47},  // 893 / 19
        {1053, 250, 3, true, 53},   // 803 / 15
        {741, 250, 15, false, 17},  // 491 / 28
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogMaxRowHeight(c.clientHeight, c.roofHeight, c.customers, c.single),
                  c.expected)
            << c.clientHeight << " " << c.roofHeight << " " << c.customers << " " << c.single;
}

TEST(StartTemplate, RowBoxGoesHalfwayUpTheRange) {
    EXPECT_EQ(middleRowHeight(dialogMaxRowHeight(900, 160, 15, false)), 20);
    EXPECT_EQ(middleRowHeight(47), 31);
    EXPECT_EQ(middleRowHeight(15), 15);
}

TEST(StartTemplate, RoofHeightWrapsToTheOtherEnd) {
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
    EXPECT_EQ(typedRoofHeight(12), std::nullopt);
    EXPECT_EQ(typedRoofHeight(120), 120);
    EXPECT_EQ(typedRoofHeight(260), 100);
    EXPECT_EQ(typedRoofHeight(999), 100);
}

TEST(StartTemplate, RowHeightWrapsAtBothEnds) {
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

#include "core/roof/heights.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../calc/empty_document.h"

namespace kuv {
namespace {

TEST(Heights, StepsStopAtTheEndsOfTheRange) {
    struct Case {
        int value, step, min, max;
        std::optional<int> expected;
    } cases[] = {
        {160, 10, 100, 250, 170},
        {240, 10, 100, 250, 250},
        {250, 10, 100, 250, std::nullopt},
        {245, 10, 100, 250, std::nullopt},  // a loaded odd height cannot overshoot either
        {110, -10, 100, 250, 100},
        {100, -10, 100, 250, std::nullopt},
        {15, -1, 15, 26, std::nullopt},
        {26, 1, 15, 26, std::nullopt},
        {20, 1, 15, 26, 21},
        // Rows higher than a taller roof allows come down step by step, and go no higher.
        {29, -1, 15, 26, 28},
        {29, 1, 15, 26, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steppedHeight(c.value, c.step, c.min, c.max), c.expected)
            << c.value << " " << c.step;
}

TEST(Heights, TypedValueIsTheLeadingNumberTruncatedWhenInRange) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"120.9", 120},      {"100", 100},          {"250", 250},
        {"250.00000001", 250}, {"99", std::nullopt}, {"251", std::nullopt},
        {"99.9", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"180px", 180},      {" 130", std::nullopt},        {"-120", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedHeight(c.text, 100, 250), c.expected) << '"' << c.text << '"';
}

TEST(Heights, FittingRowHeightSharesTheClientAreaBelowTheRoof) {
    // 15 customer requirements and two competitors make 28 rows.
    EXPECT_EQ(fittingRowHeight(900, 160, {15, 20, 0}), 26);
    EXPECT_EQ(fittingRowHeight(900, 160, {15, 20, 1}), 27);
    EXPECT_EQ(fittingRowHeight(1053, 250, {3, 3, 1}), 53);
}

TEST(Heights, ApplyingHeightsResizesEveryRowAndKeepsTheContent) {
    HouseDocument doc = emptyDocument({4, 5, 0});
    doc.grid.setText(7, 18, "3");
    doc.markers[2] = Correlation::Negative;
    const ScreenMetrics metrics;
    applyHeights(doc, metrics, 200, 22);
    EXPECT_EQ(doc.roofHeight, 200);
    EXPECT_EQ(doc.rowHeight, 22);
    EXPECT_EQ(doc.maxRowHeight, gridHeight(metrics, 200) / doc.shape.rowCount());
    for (int r = 0; r < doc.grid.rowCount(); ++r) EXPECT_EQ(doc.grid.rowHeight(r), 22) << r;
    EXPECT_EQ(doc.grid.text(7, 18), "3");
    EXPECT_EQ(doc.markers[2], Correlation::Negative);
}

}  // namespace
}  // namespace kuv

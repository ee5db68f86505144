/*
 * Checks the rules that keep the roof height and the row height within what the screen can show:
 * stepping, typing, and fitting the heights of a loaded document. The two heights compete for the
 * same vertical space, so the largest row height follows from the roof height and the number of
 * rows. The later tests apply the limits to whole documents, both directly and through
 * readDocument, and check that the grid follows.
 */
#include "core/matrix/heights.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../calc/empty_document.h"
#include "core/io/document_file.h"
#include "core/io/ini_file.h"

namespace kuv {
namespace {

// A step that would pass the limit is refused, not shortened: 240 + 10 reaches 250 exactly, while
// 245 + 10 gives no value. A height already above the maximum may still step down, so 29 becomes
// 28 with a maximum of 26.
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

TEST(Heights, FittingRowHeightSharesTheGridAreaBelowTheRoof) {
    // 15 customer requirements and two competitors make 28 rows; the grid area at 1080 pixels
    // and a roof of 160 is 858 high.
    const ScreenMetrics screen{1920, 1080, 23, 4, 4, 20, 26};
    // 858 / 28 is 30.6 and is cut to 30. One competitor takes a row less, giving 858 / 27 = 31; a
    // roof of 250 leaves 768 for 15 rows, which is 51.
    EXPECT_EQ(fittingRowHeight(screen, 160, {15, 20, 0}), 30);
    EXPECT_EQ(fittingRowHeight(screen, 160, {15, 20, 1}), 31);
    EXPECT_EQ(fittingRowHeight(screen, 250, {3, 3, 1}), 51);
}

// A file written on a larger screen, or with nonsense heights, opens with heights that fit.
TEST(Heights, StoredHeightsAreFittedToTheScreen) {
    const ScreenMetrics screen{1920, 1080, 23, 4, 4, 20, 26};
    const struct {
        int roof, row;
        int fittedRoof, fittedRow;
    } cases[] = {
        {160, 17, 160, 17},     {160, 0, 160, 15},       {160, -100, 160, 15}, {-1, 17, 100, 17},
        {1000000, 17, 250, 17}, {160, 1000000, 160, 30}, {250, 30, 250, 27},
    };
    for (const auto& c : cases) {
        HouseDocument doc = emptyDocument({15, 20, 0});
        doc.roofHeight = c.roof;
        doc.rowHeight = c.row;
        // The row limit has to use the roof height after fitting. With a roof of 250 the rows
        // share 768, and 768 / 28 cuts a stored 30 down to 27.
        fitHeights(doc, screen);
        EXPECT_EQ(doc.roofHeight, c.fittedRoof) << c.roof << " " << c.row;
        EXPECT_EQ(doc.rowHeight, c.fittedRow) << c.roof << " " << c.row;
        // The property behind the table: all rows together fit below the roof.
        EXPECT_LE(doc.rowHeight * doc.shape.rowCount(), gridHeight(screen, doc.roofHeight));
    }
}

TEST(Heights, ADocumentOpensWithHeightsThatFit) {
    const ScreenMetrics screen{1920, 1080, 23, 4, 4, 20, 26};
    const struct {
        const char* keys;
        int roof, row;
    } cases[] = {
        {"Hg=0\r\nRh=160\r\n", 160, 15},
        {"Hg=-100\r\nRh=-1\r\n", 100, 15},
        {"Hg=1000000\r\nRh=160\r\n", 160, 30},
        {"Hg=17\r\nRh=1000000\r\n", 250, 17},
    };
    for (const auto& c : cases) {
        HouseDocument doc;
        // Hg holds the row height and Rh the roof height. The grid's own row height is checked
        // too, because it must agree with the document's field after loading.
        ASSERT_TRUE(readDocument(doc, IniFile::parse(std::string("[KUV6]\r\nQtyc=15\r\n") + c.keys),
                                 screen, {}));
        EXPECT_EQ(doc.roofHeight, c.roof) << c.keys;
        EXPECT_EQ(doc.rowHeight, c.row) << c.keys;
        EXPECT_EQ(doc.grid.rowHeight(3), c.row) << c.keys;
    }
}

TEST(Heights, ApplyingHeightsResizesEveryRowAndKeepsTheContent) {
    HouseDocument doc = emptyDocument({4, 5, 0});
    doc.grid.setText(7, 18, "3");
    doc.markers[2] = Correlation::Negative;
    const ScreenMetrics metrics;
    applyHeights(doc, metrics, 200, 22);
    EXPECT_EQ(doc.roofHeight, 200);
    EXPECT_EQ(doc.rowHeight, 22);
    // The largest row height depends on the roof, so changing the roof must renew the stored
    // maximum as well.
    EXPECT_EQ(doc.maxRowHeight, gridHeight(metrics, 200) / doc.shape.rowCount());
    for (int r = 0; r < doc.grid.rowCount(); ++r) EXPECT_EQ(doc.grid.rowHeight(r), 22) << r;
    EXPECT_EQ(doc.grid.text(7, 18), "3");
    EXPECT_EQ(doc.markers[2], Correlation::Negative);
}

}  // namespace
}  // namespace kuv

#include "core/matrix/header_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../calc/empty_document.h"
#include "core/matrix/matrix_layout.h"
#include "geometry_printers.h"

namespace kuv {
namespace {

// Four customer and five technical requirements. With two competitors (s = 0): 17 rows, 59
// columns, B = 35, R = 47; technical value columns 21..33, rating value columns 36, 39, 42, 45,
// technical importance rows 11 and 12, technical rating rows 13..16. With one competitor
// (s = 1): 16 rows, 56 columns, R = 44, technical rating rows 13..15.
constexpr int N = 4;
constexpr int M = 5;
constexpr int kUnit = 18;
constexpr int kRowHeight = 30;
constexpr int kGridTop = 160;

using CellSet = std::set<std::pair<int, int>>;

// Every cell of the grid whose text is `text`.
CellSet cellsHolding(const MatrixGrid& g, const std::string& text) {
    CellSet cells;
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.columnCount(); ++c)
            if (g.text(r, c) == text) cells.insert({r, c});
    return cells;
}

// ---- which labels carry names

TEST(HeaderLabelRoles, OnlyShownRequirementAndRoleLabelsAreNamed) {
    struct Case {
        DocumentShape shape;
        int label;
        bool named;
    };
    const std::vector<Case> cases = {
        {{N, M, 0}, 1, false},  {{N, M, 0}, 2, true},   {{N, M, 0}, 6, true},
        {{N, M, 0}, 7, false},  {{N, M, 0}, 21, false}, {{N, M, 0}, 22, true},
        {{N, M, 0}, 24, true},  {{N, M, 0}, 25, false}, {{N, M, 0}, 30, false},
        {{N, M, 1}, 22, true},  {{N, M, 1}, 23, true},  {{N, M, 1}, 24, false},
        {{N, 20, 0}, 21, true}, {{N, 3, 1}, 4, true},   {{N, 3, 1}, 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isNameLabel(c.shape, c.label), c.named)
            << "label " << c.label << ", M " << c.shape.M() << ", s " << c.shape.s();
    }
}

// ---- tips

TEST(HeaderLabelTip, ShowsTheCaptionOrAsksForAName) {
    HouseDocument doc = emptyDocument({N, M, 0});
    doc.headerCaptions[3] = "Noise";
    doc.headerCaptions[24] = "Our firm";

    EXPECT_EQ(headerLabelTip(doc, 3, false), "Noise");
    EXPECT_EQ(headerLabelTip(doc, 24, true), "Our firm");
    for (int label : {2, 6, 22}) {
        EXPECT_EQ(headerLabelTip(doc, label, false), "双击输入...") << label;
        EXPECT_EQ(headerLabelTip(doc, label, true), "double click and type...") << label;
    }
    EXPECT_EQ(headerLabelTip(doc, 1, false), "重要度");
    EXPECT_EQ(headerLabelTip(doc, 25, false), "客户目标");
    EXPECT_EQ(headerLabelTip(doc, 29, false), "相对权重");

    // The importance header has no prompt: an empty caption gives no tip.
    doc.headerCaptions[1].clear();
    EXPECT_EQ(headerLabelTip(doc, 1, false), "");
    EXPECT_EQ(headerLabelTip(doc, 1, true), "");
}

TEST(HeaderLabelTip, EvaluationHalvesShowTheWholeCaption) {
    HouseDocument doc = emptyDocument({N, M, 0});
    EXPECT_EQ(headerLabelTip(doc, 30, false), "技术评估");
    EXPECT_EQ(headerLabelTip(doc, 31, false), "技术评估");

    writeFixedHeaderCaptions(doc, true);
    EXPECT_EQ(headerLabelTip(doc, 30, true), "Technical evaluation");
    EXPECT_EQ(headerLabelTip(doc, 31, true), "Technical evaluation");
}

// ---- renaming

TEST(RenameHeaderLabel, TechnicalRequirementNameGoesToItsHeaderCell) {
    HouseDocument doc = emptyDocument({N, M, 0});

    EXPECT_TRUE(renameHeaderLabel(doc, 3, "Noise"));  // requirement 2
    EXPECT_EQ(doc.headerCaptions[3], "Noise");
    EXPECT_EQ(cellsHolding(doc.grid, "Noise"), (CellSet{{1, 24}}));

    EXPECT_TRUE(renameHeaderLabel(doc, 6, "Power"));  // requirement 5, the last one
    EXPECT_EQ(cellsHolding(doc.grid, "Power"), (CellSet{{1, 33}}));
    EXPECT_EQ(doc.headerCaptions[3], "Noise");
}

TEST(RenameHeaderLabel, RatedRoleNameGoesToItsHeaderAndNameCells) {
    struct Case {
        int s, label;
        CellSet cells;  // header cell (1, 3M + 3k + 18) and name cell (N + 8 + k, 0)
    };
    const std::vector<Case> cases = {
        {0, 22, {{1, 36}, {13, 0}}}, {0, 23, {{1, 39}, {14, 0}}}, {0, 24, {{1, 42}, {15, 0}}},
        {1, 22, {{1, 36}, {13, 0}}}, {1, 23, {{1, 39}, {14, 0}}},  // the own company follows the
                                                                   // single competitor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("s " + std::to_string(c.s) + ", label " + std::to_string(c.label));
        HouseDocument doc = emptyDocument({N, M, c.s});
        EXPECT_TRUE(renameHeaderLabel(doc, c.label, "Rival"));
        EXPECT_EQ(doc.headerCaptions[static_cast<size_t>(c.label)], "Rival");
        EXPECT_EQ(cellsHolding(doc.grid, "Rival"), c.cells);
    }
}

TEST(RenameHeaderLabel, ReportsWhetherTheNameChanged) {
    HouseDocument doc = emptyDocument({N, M, 0});
    EXPECT_FALSE(renameHeaderLabel(doc, 2, ""));  // an unnamed requirement stays unnamed
    EXPECT_TRUE(renameHeaderLabel(doc, 2, "Weight"));
    EXPECT_FALSE(renameHeaderLabel(doc, 2, "Weight"));
    EXPECT_TRUE(renameHeaderLabel(doc, 2, "Weight "));  // names are compared untrimmed

    EXPECT_TRUE(renameHeaderLabel(doc, 22, "Rival"));
    // The name cell follows the header even when nothing changed.
    doc.grid.setText(13, 0, "stale");
    EXPECT_FALSE(renameHeaderLabel(doc, 22, "Rival"));
    EXPECT_EQ(doc.grid.text(13, 0), "Rival");

    EXPECT_TRUE(renameHeaderLabel(doc, 2, ""));
    EXPECT_EQ(doc.grid.text(1, 21), "");
}

TEST(TakeNameFromCell, EveryPlaceOfTheNameFollowsTheCellWritten) {
    for (const int s : {0, 1}) {
        SCOPED_TRACE(s ? "one competitor" : "two competitors");
        HouseDocument doc = emptyDocument({N, M, s});
        const DocumentShape& sh = doc.shape;
        // A rated role from its name cell, and from its header cell.
        doc.grid.setText(sh.technicalRatingRow(1), 0, "Acme");
        takeNameFromCell(doc, sh.technicalRatingRow(1), 0);
        EXPECT_EQ(doc.headerCaptions[22], "Acme");
        EXPECT_EQ(doc.grid.text(1, sh.ratingColumn(1)), "Acme");
        const int own = sh.namedRoleCount();
        doc.grid.setText(1, sh.ratingColumn(own), "Us");
        takeNameFromCell(doc, 1, sh.ratingColumn(own));
        EXPECT_EQ(doc.headerCaptions[static_cast<size_t>(21 + own)], "Us");
        EXPECT_EQ(doc.grid.text(sh.technicalRatingRow(own), 0), "Us");
        // A technical requirement has its label besides the cell.
        doc.grid.setText(1, sh.technicalColumn(2), "Noise");
        takeNameFromCell(doc, 1, sh.technicalColumn(2));
        EXPECT_EQ(doc.headerCaptions[3], "Noise");
        // Any other cell leaves every name alone.
        const auto captions = doc.headerCaptions;
        doc.grid.setText(sh.customerRow(1), 0, "light");
        takeNameFromCell(doc, sh.customerRow(1), 0);
        takeNameFromCell(doc, sh.technicalRatingRow(4 - s), 0);  // the design target row
        EXPECT_EQ(doc.headerCaptions, captions);
    }
}

TEST(RenameHeaderLabel, RefusesLabelsThatCarryNoName) {
    struct Case {
        int s, label;
    };
    // Importance, a requirement beyond M, the third role of a single-competitor document, the
    // fixed captions.
    for (const Case& c : {Case{0, 1}, Case{0, 7}, Case{0, 21}, Case{1, 24}, Case{0, 25},
                          Case{0, 29}, Case{0, 30}, Case{0, 31}}) {
        SCOPED_TRACE("s " + std::to_string(c.s) + ", label " + std::to_string(c.label));
        HouseDocument doc = emptyDocument({N, M, c.s});
        const std::string before = doc.headerCaptions[static_cast<size_t>(c.label)];
        EXPECT_FALSE(renameHeaderLabel(doc, c.label, "Renamed"));
        EXPECT_EQ(doc.headerCaptions[static_cast<size_t>(c.label)], before);
        EXPECT_EQ(cellsHolding(doc.grid, "Renamed"), CellSet{});
    }
}

// ---- label groups

TEST(HeaderLabelGroup, FirstColumnAndCursorColumn) {
    struct Case {
        DocumentShape shape;
        int label;
        int first, cursor;
    };
    const std::vector<Case> cases = {
        {{N, M, 0}, 1, 17, 18},       // importance
        {{N, M, 0}, 2, 20, 21},       // technical requirement 1
        {{N, M, 0}, 6, 32, 33},       // technical requirement 5
        {{15, 20, 0}, 21, 77, 78},    // technical requirement 20
        {{N, M, 0}, 22, 35, 36},      // competitor A: the group starts at B
        {{N, M, 0}, 23, 38, 39},      // competitor B
        {{N, M, 0}, 24, 41, 42},      // own company
        {{N, M, 0}, 25, 44, 45},      // customer targets: R - 3
        {{N, M, 0}, 26, 47, 48},      // improvement ratio: R
        {{N, M, 0}, 27, 50, 51},      // sales points
        {{N, M, 0}, 28, 53, 54},      // absolute weights
        {{N, M, 0}, 29, 56, 57},      // relative weights: R + 9
        {{N, M, 1}, 23, 38, 39},      // own company with one competitor
        {{N, M, 1}, 25, 41, 42},      // R = 44
        {{N, M, 1}, 29, 53, 54},      // R + 9
        {{15, 20, 0}, 29, 101, 102},  // R = 92
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("label " + std::to_string(c.label) + ", M " + std::to_string(c.shape.M()) +
                     ", s " + std::to_string(c.shape.s()));
        EXPECT_EQ(headerGroupFirstColumn(c.shape, c.label), c.first);
        EXPECT_EQ(headerCursorColumn(c.shape, c.label), c.cursor);
    }
}

TEST(HeaderLabelGroup, NameLabelOverAHeaderCell) {
    const struct {
        DocumentShape shape;
        int column, label;
    } cases[] = {
        {{N, M, 0}, 21, 2},   {{N, M, 0}, 33, 6},  {{N, M, 0}, 36, 22}, {{N, M, 0}, 42, 24},
        {{N, M, 1}, 39, 23},  {{N, M, 1}, 42, 0},  // one competitor: no third name
        {{N, M, 0}, 18, 0},   {{N, M, 0}, 20, 0},  {{N, M, 0}, 45, 0},  // importance, hidden, target
        {{15, 20, 0}, 78, 21},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameLabelOverColumn(c.shape, c.column), c.label)
            << "column " << c.column << ", s " << c.shape.s();
}

// ---- mark lines

TEST(ColumnMark, OutlinesTheGroupFromTheTopOfTheGridToItsBottom) {
    struct Case {
        int s, firstColumn;
        int left, right;  // the two uprights
        int height;       // rows × row height
    };
    const std::vector<Case> cases = {
        // Technical requirement 1, columns 20..22: uprights at 1 + 20u - 1 and 1 + 23u - 1.
        {0, 20, 360, 414, 17 * 30},
        {1, 20, 360, 414, 16 * 30},
        // Relative weights of the two-competitor document, the last group.
        {0, 56, 1008, 1062, 17 * 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("s " + std::to_string(c.s) + ", group " + std::to_string(c.firstColumn));
        const HouseDocument doc = emptyDocument({N, M, c.s});
        const std::array<Rect, 4> lines = columnMarkAround(doc, c.firstColumn, kGridTop);
        EXPECT_EQ(lines[0], (Rect{c.left, kGridTop + 1, 1, c.height}));
        EXPECT_EQ(lines[1], (Rect{c.right, kGridTop + 1, 1, c.height}));
        EXPECT_EQ(lines[2], (Rect{c.left + 1, kGridTop + 1, 3 * kUnit + 1, 1}));
        EXPECT_EQ(lines[3], (Rect{c.left + 1, kGridTop + c.height, 3 * kUnit + 1, 1}));
    }
}

class MarkLinesTest : public ::testing::Test {
protected:
    HouseDocument doc = emptyDocument({N, M, 0});
    MarkLines start = initialMarkLines(kUnit, kRowHeight, kGridTop);

    MarkLines place(int row, int column, MarkOptions options = {}) const {
        return placeMarkLines(doc, row, column, options, kGridTop, start);
    }
};

TEST_F(MarkLinesTest, RowMarkSpansTheWholeTable) {
    struct Case {
        int row, column;
        int top, bottom, uprightHeight;
    };
    const int width = kUnit * 59;  // 1062
    const std::vector<Case> cases = {
        {8, 24, kGridTop + 8 * 30, kGridTop + 9 * 30, 31},  // a customer row
        {0, 0, kGridTop, kGridTop + 30, 31},
        {16, 0, kGridTop + 16 * 30, kGridTop + 17 * 30, 31},  // the design target row
        // The corner cell outlines the whole header band.
        {1, 0, kGridTop + 30, kGridTop + 7 * 30, 6 * 30 + 1},
        // Elsewhere in the header band only the row itself.
        {1, 21, kGridTop + 30, kGridTop + 2 * 30, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cursor " + std::to_string(c.row) + "," + std::to_string(c.column));
        const MarkLines m = place(c.row, c.column);
        EXPECT_TRUE(m.rowShown);
        EXPECT_EQ(m.row[0], (Rect{1, c.top, width, 1}));
        EXPECT_EQ(m.row[1], (Rect{1, c.bottom, width, 1}));
        EXPECT_EQ(m.row[2], (Rect{2, c.top + 1, 1, c.uprightHeight}));
        EXPECT_EQ(m.row[3], (Rect{width, c.top + 1, 1, c.uprightHeight}));
    }
}

TEST_F(MarkLinesTest, ColumnMarkShowsOnValueColumnsOnly) {
    // Shown around the group left of the cursor on the importance column, the technical value
    // columns and 3M + 21..3M + 41, except on the columns whose merged cells report their first
    // column: x = 0, B, B + 3, R, R + 3, R + 6, R + 9.
    for (int s : {0, 1}) {
        doc = emptyDocument({N, M, s});
        const int B = 3 * M + 20, R = 3 * (M - s) + 32;
        const std::set<int> hidden = {0, B, B + 3, R, R + 3, R + 6, R + 9};
        std::set<int> shown = {18, 21, 24, 27, 30, 33};
        for (int x = 3 * M + 21; x <= 3 * M + 41; ++x)
            if (!hidden.count(x)) shown.insert(x);

        for (int x = 0; x < doc.grid.columnCount(); ++x) {
            SCOPED_TRACE("s " + std::to_string(s) + ", column " + std::to_string(x));
            if (shown.count(x)) {
                start.columnShown = false;
                const MarkLines m = place(8, x);
                EXPECT_TRUE(m.columnShown);
                EXPECT_EQ(m.column, columnMarkAround(doc, x - 1, kGridTop));
            } else if (hidden.count(x)) {
                start.columnShown = true;
                EXPECT_FALSE(place(8, x).columnShown);
            } else {
                // Any other column leaves the mark as it was.
                start.columnShown = true;
                start.column = columnMarkAround(doc, 17, kGridTop);
                const MarkLines m = place(8, x);
                EXPECT_TRUE(m.columnShown);
                EXPECT_EQ(m.column, start.column);
            }
        }
    }
}

TEST_F(MarkLinesTest, TechnicalImportanceRowsHideBothMarks) {
    for (int row : {N + 7, N + 8}) {
        SCOPED_TRACE("row " + std::to_string(row));
        start.rowShown = start.columnShown = true;
        const MarkLines m = place(row, 24);
        EXPECT_FALSE(m.rowShown);
        EXPECT_FALSE(m.columnShown);

        // Only the whole-column option hides them there.
        const MarkLines rowOnly = place(row, 24, {.wholeRow = true, .wholeColumn = false});
        EXPECT_TRUE(rowOnly.rowShown);
        EXPECT_FALSE(rowOnly.columnShown);
    }
    // The rows around them are marked as usual.
    for (int row : {N + 6, N + 9}) {
        const MarkLines m = place(row, 24);
        EXPECT_TRUE(m.rowShown) << "row " << row;
        EXPECT_TRUE(m.columnShown) << "row " << row;
    }
}

TEST_F(MarkLinesTest, EachOptionOffHidesItsMark) {
    start.rowShown = start.columnShown = true;

    const MarkLines noRow = place(8, 24, {.wholeRow = false, .wholeColumn = true});
    EXPECT_FALSE(noRow.rowShown);
    EXPECT_TRUE(noRow.columnShown);

    const MarkLines noColumn = place(8, 24, {.wholeRow = true, .wholeColumn = false});
    EXPECT_TRUE(noColumn.rowShown);
    EXPECT_FALSE(noColumn.columnShown);

    const MarkLines neither = place(8, 24, {.wholeRow = false, .wholeColumn = false});
    EXPECT_FALSE(neither.rowShown);
    EXPECT_FALSE(neither.columnShown);
}

}  // namespace
}  // namespace kuv

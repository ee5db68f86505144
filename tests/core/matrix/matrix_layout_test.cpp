/*
 * Checks what building a layout leaves in a document: grid size, texts, merges, formats, column
 * widths, markers and captions. layOut() sets shape and sizes on a fresh document, runs the
 * builder, which fills the document in place, and keeps the returned overlay beside it. Expected
 * positions come from formulas in N customer requirements, M technical ones and s, which is 1 for
 * one competitor and 0 for two. B is the first column of the rating groups, R that of the
 * improvement ratio and L the last row. The closing test ties the index methods of the shape to
 * the same rules.
 */
#include "core/matrix/matrix_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry_printers.h"

namespace kuv {
namespace {

constexpr int kUnit = 18;
constexpr int kRowHeight = 30;
// Not the grey default, so that a cell painted with a fixed grey instead of the theme shows.
constexpr Color kThemeBackground = rgb(0xD4, 0xE2, 0xF0);

// Colours as documents and the settings file store them.
constexpr Color kDirectionPink = 12615935;
constexpr Color kSatisfactionGreen = 57472;
constexpr Color kEvaluationYellow = 65535;
constexpr Color kStrongSwatch = 255;
constexpr Color kModerateSwatch = 16746496;
constexpr Color kWeakSwatch = 6316128;
constexpr Color kWhite = 16777215;

// Leaves 858 pixels for the grid under a roof of 160, from which the expected row height limits
// follow.
ScreenMetrics screen() { return ScreenMetrics{1920, 1080, 23, 4, 4, 20, 26}; }

// Everything but theme background and language keeps its default, so a test depends on these two
// alone.
LayoutContext context(bool english = false) {
    LayoutContext c;
    c.theme.backgroundColor = kThemeBackground;
    c.isEnglish = english;
    return c;
}

// Document and overlay come from the same build and are compared with each other, so they are kept
// as a pair.
struct LaidOut {
    HouseDocument doc;
    OverlayLayout overlay;
};

LaidOut layOut(const DocumentShape& shape, bool english = false) {
    LaidOut l;
    l.doc.shape = shape;
    l.doc.unitWidth = kUnit;
    l.doc.rowHeight = kRowHeight;
    // Shape, unit width and row height must be in the document before this call, because the
    // builder reads them from there.
    l.overlay = buildMatrixLayout(l.doc, screen(), context(english));
    return l;
}

// Looks the merge up by its top left cell and compares all four bounds, so a merge that is too
// large fails too. The ASSERT leaves just this helper; the calling test goes on.
void expectMerged(const MatrixGrid& g, const CellRange& range) {
    const auto found = g.mergeAt(range.row0, range.col0);
    ASSERT_TRUE(found.has_value()) << "no merge at (" << range.row0 << "," << range.col0 << ")";
    EXPECT_EQ(*found, range);
}

// ---- shape of the grid

struct ShapeCase {
    const char* name;
    DocumentShape shape;
    int rows, columns, markers, B, R, maxRowHeight;
    int lastTechnicalLabel;  // labels 2..this are shown
    int lastRoleLabel;       // labels 22..this are shown
};

// Rows are N + 13 - s and columns R + 12, with B = 3M + 20 and R = 3(M - s) + 32. For 10 × 7 with
// one competitor: 22 rows, B = 41, R = 50, 62 columns, 7 * 6 / 2 = 21 markers and a row limit of
// 858 / 22 = 39.
const std::vector<ShapeCase> kShapes = {
    {"3x3, one competitor", {3, 3, 1}, 15, 50, 3, 29, 38, 57, 4, 23},
    {"10x7, one competitor", {10, 7, 1}, 22, 62, 21, 41, 50, 39, 8, 23},
    {"15x20, two competitors", {15, 20, 0}, 28, 104, 190, 80, 92, 30, 21, 24},
};

TEST(BuildMatrixLayout, GridMarkersAndLabelsFollowTheShape) {
    for (const auto& tc : kShapes) {
        SCOPED_TRACE(tc.name);
        const LaidOut l = layOut(tc.shape);
        const MatrixGrid& g = l.doc.grid;

        ASSERT_EQ(g.rowCount(), tc.rows);
        ASSERT_EQ(g.columnCount(), tc.columns);
        // Hidden columns have width 0 and a visible neighbour takes over their share, so the sum
        // still has to be one unit per column.
        int totalWidth = 0;
        for (int c = 0; c < g.columnCount(); ++c) totalWidth += g.columnWidth(c);
        EXPECT_EQ(totalWidth, tc.columns * kUnit);
        for (int r = 0; r < g.rowCount(); ++r) EXPECT_EQ(g.rowHeight(r), kRowHeight);
        EXPECT_EQ(l.doc.maxRowHeight, tc.maxRowHeight);

        // The "+" and "-" legends and the improvement ratio mark columns B and R.
        EXPECT_EQ(g.text(0, tc.B), "+");
        EXPECT_EQ(g.text(0, tc.R), "-");
        // Row 7 is the first customer requirement; the ratio starts at 1 there.
        EXPECT_EQ(g.text(7, tc.R), "1");

        // The document stores the correlation values, the overlay the places where they are drawn;
        // both lists must have one entry per pair.
        EXPECT_EQ(l.doc.markers.size(), static_cast<size_t>(tc.markers));
        EXPECT_EQ(l.overlay.markers.size(), static_cast<size_t>(tc.markers));
        for (Correlation c : l.doc.markers) EXPECT_EQ(c, Correlation::None);

        // Labels count from 1 and index the arrays directly. Those outside 2 to 24 do not depend
        // on the shape and stay visible.
        for (int label = 1; label <= headerLabelCount; ++label) {
            bool shown = true;
            if (label >= 2 && label <= 21) shown = label <= tc.lastTechnicalLabel;
            if (label >= 22 && label <= 24) shown = label <= tc.lastRoleLabel;
            EXPECT_EQ(l.doc.headerShown[static_cast<size_t>(label)], shown) << "label " << label;
            EXPECT_EQ(l.overlay.headerLabels[static_cast<size_t>(label)].shown, shown)
                << "label " << label;
        }
    }
}

TEST(BuildMatrixLayout, ZeroCountsFallBackToTheDefaultShape) {
    const LaidOut l = layOut({0, 0, 0});
    // Zero is replaced for the two requirement counts, whereas the third 0 is a valid value
    // meaning two competitors.
    EXPECT_EQ(l.doc.shape, (DocumentShape{15, 20, 0}));
    EXPECT_EQ(l.doc.grid.rowCount(), 28);
    EXPECT_EQ(l.doc.grid.columnCount(), 104);
}

TEST(BuildMatrixLayout, RelayoutDropsTheOldDocumentAndItsMarkers) {
    // Starts from the largest of the shapes used here, so leftovers of the wide layout would lie
    // outside the narrow one.
    LaidOut l = layOut({15, 20, 0});
    l.doc.markers.front() = Correlation::Positive;
    l.doc.markers.back() = Correlation::Negative;
    l.doc.grid.setText(7, 0, "Quiet engine");
    // Row 7, column 21 is where the first customer requirement meets the first technical one.
    l.doc.grid.setText(7, 21, "9");
    l.doc.headerCaptions[2] = "Noise level";
    l.doc.headerCaptions[22] = "Rival A";

    l.doc.shape.technicalCount = 5;
    // The same document is laid out again, as opposed to the fresh one that layOut() would create.
    l.overlay = buildMatrixLayout(l.doc, screen(), context());

    const MatrixGrid& g = l.doc.grid;
    // R = 3 * 5 + 32 = 47, and twelve more columns make 59.
    EXPECT_EQ(g.columnCount(), 59);
    EXPECT_EQ(l.doc.markers.size(), 10u);
    EXPECT_EQ(l.overlay.markers.size(), 10u);
    for (Correlation c : l.doc.markers) EXPECT_EQ(c, Correlation::None);
    EXPECT_EQ(l.doc.previousLayoutTechnicalCount, 5);
    EXPECT_EQ(l.overlay.roof.width, 3 * 5 * kUnit);

    EXPECT_EQ(g.text(7, 0), "");
    EXPECT_EQ(g.text(7, 21), "");
    // Labels 2 to 24 name requirements and rated roles, which belong to the old document. The
    // others carry standing texts and are not expected to be empty.
    for (int label = 2; label <= 24; ++label)
        EXPECT_EQ(l.doc.headerCaptions[static_cast<size_t>(label)], "") << "label " << label;
    // A merge kept from the 104-column layout would reach past column 58.
    for (const CellRange& m : g.merges()) {
        EXPECT_LT(m.row1, g.rowCount());
        EXPECT_LT(m.col1, g.columnCount());
    }
}

// ---- regions

// A 4 × 5 document with one or two competitors: small enough to read, and with N ≠ M so that a
// row formula mixed up with a column formula shows.
class LayoutRegions : public ::testing::TestWithParam<int> {
protected:
    // Works the positions out again from s instead of asking the shape, so that an error in its
    // index methods cannot hide itself. Two competitors give B = 35, R = 47, L = 16; one
    // competitor gives B = 35, R = 44, L = 15.
    void SetUp() override {
        l = layOut({4, 5, GetParam()});
        s = GetParam();
        B = 3 * M + 20;
        R = 3 * (M - s) + 32;
        L = N + 12 - s;
    }
    const MatrixGrid& g() const { return l.doc.grid; }

    LaidOut l;
    const int N = 4;
    const int M = 5;
    // Known only once the parameter has been read in SetUp(); the zeros are placeholders until
    // then.
    int s = 0, B = 0, R = 0, L = 0;
};

TEST_P(LayoutRegions, DirectionRow) {
    EXPECT_EQ(g().text(0, 0), "改进方向");
    // Columns 0 to 19 hold the requirement names and the importance group; the technical block
    // starts at 20.
    expectMerged(g(), {0, 0, 0, 19});
    EXPECT_TRUE(g().isReadOnly(0, 0));
    EXPECT_EQ(g().background(0, 0), kThemeBackground);

    // The direction cells stay editable; every column of the technical block is styled.
    for (int c = 20; c <= 3 * M + 19; ++c) {
        const CellFormat& f = g().format(0, c);
        // Each of the three columns of a group is checked, hidden ones included.
        EXPECT_TRUE(f.bold && f.centered) << "column " << c;
        EXPECT_EQ(f.textColor, kDirectionPink) << "column " << c;
        EXPECT_FALSE(f.readOnly) << "column " << c;
    }

    struct Legend {
        int column;
        CellRange merge;
        const char* text;
    };
    // The four merges follow on without a gap from B to the last column, R + 11. With two
    // competitors they are 35 to 37, 38 to 46, 47 to 49 and 50 to 58.
    for (const Legend& e :
         {Legend{B, {0, B, 0, B + 2}, "+"}, Legend{B + 3, {0, B + 3, 0, R - 1}, "正向改进"},
          Legend{R, {0, R, 0, R + 2}, "-"}, Legend{R + 3, {0, R + 3, 0, R + 11}, "反向改进"}}) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(g().text(0, e.column), e.text);
        expectMerged(g(), e.merge);
        EXPECT_TRUE(g().isReadOnly(0, e.column));
        EXPECT_EQ(g().background(0, e.column), kThemeBackground);
    }
    for (int c : {B, R}) {
        EXPECT_TRUE(g().format(0, c).bold);
        EXPECT_EQ(g().format(0, c).textColor, kDirectionPink);
    }
}

TEST_P(LayoutRegions, HeaderBand) {
    // The corner and the group headings each cover rows 1 to 6, the six rows on which the label
    // and corner heights are based.
    expectMerged(g(), {1, 0, 6, 0});
    EXPECT_TRUE(g().isReadOnly(1, 0));
    EXPECT_EQ(g().background(1, 0), kThemeBackground);
    for (int group = 1; group <= M + 9 - s; ++group)
        expectMerged(g(), {1, 3 * group + 14, 6, 3 * group + 16});
    // R + 12 is one past the last column, so a merge here would mean one group too many. With s =
    // 0 the last of the 14 groups is columns 56 to 58.
    EXPECT_FALSE(g().mergeAt(1, R + 12).has_value());

    EXPECT_EQ(g().background(1, 17), kThemeBackground);  // importance
    EXPECT_EQ(g().background(1, 20), kWhite);            // technical requirement 1
    EXPECT_EQ(g().background(1, B), kWhite);             // competitor A
    // R - 3 is the customer target group. Its heading is a standing text and takes the theme
    // colour, unlike the headings the user fills in.
    EXPECT_EQ(g().background(1, R - 3), kThemeBackground);
    EXPECT_EQ(g().background(1, R + 9), kThemeBackground);
    EXPECT_FALSE(g().isReadOnly(1, 20));
}

TEST_P(LayoutRegions, ColumnWidths) {
    // The first column takes the width of the 16 hidden ones behind it, 17 units in all.
    EXPECT_EQ(g().columnWidth(0), 17 * kUnit);
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(g().columnWidth(c), 0) << "column " << c;
    // Three-column groups show only their middle column.
    std::vector<int> groups = {17, R + 3};
    // For M = 5 these start at 20, 23, 26, 29 and 32; the rating groups follow from 35 on.
    for (int j = 1; j <= M; ++j) groups.push_back(3 * j + 17);
    for (int k = 1; k <= 4 - s; ++k) groups.push_back(3 * M + 3 * k + 17);
    for (int first : groups) {
        EXPECT_EQ(g().columnWidth(first), 0) << "group " << first;
        EXPECT_EQ(g().columnWidth(first + 1), 3 * kUnit) << "group " << first;
        EXPECT_EQ(g().columnWidth(first + 2), 0) << "group " << first;
    }
    // Improvement ratio and the two weights keep three visible columns of one unit, since their
    // cells are merged row by row. The sales point group between them is in the list above.
    for (int c : {R, R + 1, R + 2, R + 6, R + 7, R + 8, R + 9, R + 10, R + 11})
        EXPECT_EQ(g().columnWidth(c), kUnit) << "column " << c;
}

TEST_P(LayoutRegions, CustomerRows) {
    for (int i = 1; i <= N; ++i) {
        SCOPED_TRACE("customer requirement " + std::to_string(i));
        // Row 0 holds the direction of improvement and rows 1 to 6 the headings, so requirement 1
        // is in row 7.
        const int row = i + 6;
        EXPECT_EQ(g().text(row, 0), "");
        EXPECT_FALSE(g().isReadOnly(row, 0));
        EXPECT_EQ(g().background(row, 0), kWhite);
        // Column 18 is the visible middle of the importance group 17 to 19; values that are typed
        // sit in such middle columns.
        EXPECT_TRUE(g().format(row, 18).centered);
        EXPECT_FALSE(g().isReadOnly(row, 18));
        for (int j = 1; j <= M; ++j) {
            // 3j + 18 is again the middle: 21 for the first technical requirement, 33 for the
            // fifth.
            EXPECT_TRUE(g().format(row, 3 * j + 18).centered);
            EXPECT_FALSE(g().isReadOnly(row, 3 * j + 18));
        }
        for (int k = 1; k <= 4 - s; ++k) EXPECT_TRUE(g().format(row, 3 * M + 3 * k + 18).centered);

        // Improvement ratio, absolute and relative weight: computed, so read-only.
        for (const auto& [column, text] : {std::pair{R, "1"}, {R + 6, "0"}, {R + 9, "0"}}) {
            EXPECT_EQ(g().text(row, column), text);
            // A single row by three columns, because these groups have no wide middle column that
            // could show the value alone.
            expectMerged(g(), {row, column, row, column + 2});
            EXPECT_TRUE(g().isReadOnly(row, column));
            EXPECT_TRUE(g().format(row, column).centered);
            EXPECT_EQ(g().background(row, column), kThemeBackground);
        }
        // The sales point is the user's.
        EXPECT_EQ(g().text(row, R + 4), "1.0");
        EXPECT_FALSE(g().isReadOnly(row, R + 4));
        EXPECT_TRUE(g().format(row, R + 4).centered);
        // Column R + 4 is already three units wide and needs no merge.
        EXPECT_FALSE(g().mergeAt(row, R + 4).has_value());
    }
}

TEST_P(LayoutRegions, TechnicalImportanceRows) {
    EXPECT_EQ(g().text(N + 7, 0), "绝对权重");
    EXPECT_EQ(g().text(N + 8, 0), "相对权重");
    for (int row : {N + 7, N + 8}) {
        EXPECT_TRUE(g().isReadOnly(row, 0));
        EXPECT_EQ(g().background(row, 0), kThemeBackground);
        for (int j = 1; j <= M; ++j) {
            // Importance starts at 0 and is locked, as it is a result and not an entry.
            EXPECT_EQ(g().text(row, 3 * j + 18), "0");
            EXPECT_TRUE(g().isReadOnly(row, 3 * j + 18));
            EXPECT_EQ(g().background(row, 3 * j + 18), kThemeBackground);
        }
    }
    // Below the customer rows the importance column has no values, so it is closed off as one
    // empty block down to the last row.
    expectMerged(g(), {N + 7, 18, L, 18});
    EXPECT_TRUE(g().isReadOnly(N + 7, 18));
    EXPECT_EQ(g().text(N + 7, 18), "");
}

TEST_P(LayoutRegions, SatisfactionIndexSitsInTheHiddenFirstColumnOfItsGroup) {
    for (int k = 1; k <= 4 - s; ++k) {
        SCOPED_TRACE("rating role " + std::to_string(k));
        // This is the first column of the group, one before the middle: for k = 1 it is 35, which
        // is B.
        const int c = 3 * M + 3 * k + 17;
        EXPECT_EQ(g().text(N + 7, c), "0");
        // Without the merge the value would be invisible, as its own column has width 0; the merge
        // lends it the wide middle column.
        expectMerged(g(), {N + 7, c, N + 7, c + 2});
        EXPECT_EQ(g().columnWidth(c), 0);
        EXPECT_EQ(g().columnWidth(c + 1), 3 * kUnit);
        EXPECT_TRUE(g().isReadOnly(N + 7, c));
        EXPECT_TRUE(g().format(N + 7, c).centered);
        EXPECT_EQ(g().background(N + 7, c), kSatisfactionGreen);
    }
    EXPECT_EQ(g().text(N + 8, B), "客户满意度");
    // The caption spans all rating groups: 35 to 46 for four roles, 35 to 43 for three.
    expectMerged(g(), {N + 8, B, N + 8, R - 1});
    EXPECT_TRUE(g().isReadOnly(N + 8, B));
    EXPECT_TRUE(g().format(N + 8, B).centered);
    EXPECT_EQ(g().background(N + 8, B), kSatisfactionGreen);
}

TEST_P(LayoutRegions, RatingLegendWrapsOverTwoRows) {
    EXPECT_EQ(g().text(N + 7, R), "1 - 最差\r\n5 - 最好");
    // Two rows by the twelve columns from R to the right edge, which gives the two-line text a row
    // for each line.
    expectMerged(g(), {N + 7, R, N + 8, R + 11});
    EXPECT_TRUE(g().format(N + 7, R).wordWrap);
    EXPECT_TRUE(g().isReadOnly(N + 7, R));
    EXPECT_EQ(g().background(N + 7, R), kThemeBackground);
}

TEST_P(LayoutRegions, TechnicalRatingRows) {
    // Stops the test if the row formula and L disagree, since every row below is derived from
    // them. With two competitors 4 + 8 + 4 = 16.
    ASSERT_EQ(N + 8 + (4 - s), L);  // the target row is the last one
    for (int k = 1; k <= 4 - s; ++k) {
        SCOPED_TRACE("rating role " + std::to_string(k));
        // Rating roles are the competitors, the own company and, last, the target; role 1 is in
        // row 13.
        const int row = N + 8 + k;
        EXPECT_EQ(g().text(row, B), "0");
        expectMerged(g(), {row, B, row, B + 2});
        EXPECT_TRUE(g().isReadOnly(row, B));
        EXPECT_TRUE(g().format(row, B).centered);
        EXPECT_EQ(g().background(row, B), kEvaluationYellow);
        expectMerged(g(), {row, R, row, R + 11});
        for (int j = 1; j <= M; ++j) {
            EXPECT_TRUE(g().format(row, 3 * j + 18).centered);
            // The ratings themselves are entered by the user, whereas the index at B in the same
            // row is locked.
            EXPECT_FALSE(g().isReadOnly(row, 3 * j + 18));
        }
    }
    // The names of the rated roles are typed here, on white even in a coloured theme.
    for (int k = 1; k <= 3 - s; ++k) {
        // The loop stops one role short, because the target row carries a standing caption instead
        // of a typed name.
        EXPECT_EQ(g().text(N + 8 + k, 0), "");
        EXPECT_FALSE(g().isReadOnly(N + 8 + k, 0));
        EXPECT_EQ(g().background(N + 8 + k, 0), kWhite);
    }
    EXPECT_EQ(g().text(L, 0), "改进目标");
    EXPECT_TRUE(g().isReadOnly(L, 0));
    EXPECT_EQ(g().background(L, 0), kThemeBackground);
}

TEST_P(LayoutRegions, EvaluationCaptionBlock) {
    const CellRange block{N + 9, B + 3, L, B + 6};
    expectMerged(g(), block);
    // The cell stays empty because header labels 30 and 31 are laid over this block, starting at
    // column B + 3.
    EXPECT_EQ(g().text(N + 9, B + 3), "");
    EXPECT_TRUE(g().isReadOnly(N + 9, B + 3));
    EXPECT_EQ(g().background(N + 9, B + 3), kEvaluationYellow);

    // With one competitor column R - 5 lies inside the block and must not split it.
    if (s == 1) {
        // With s = 1 the block is columns 38 to 41 and R - 5 is 39. With s = 0 R - 5 is 42, just
        // right of the block, and has a merge of its own.
        EXPECT_EQ(g().mergeAt(N + 9, R - 5), block);
    } else {
        expectMerged(g(), {N + 9, R - 5, L, R - 5});
    }
    EXPECT_TRUE(g().isReadOnly(N + 9, R - 5));
    EXPECT_TRUE(g().isReadOnly(L, R + 5));
}

TEST_P(LayoutRegions, WholeTableUsesTheInterfaceFaceAndTheThemeOutside) {
    EXPECT_EQ(g().format(0, 0).fontFace, "宋体");
    // The bottom right cell; together with the top left one it shows that the face reaches across
    // the whole table.
    EXPECT_EQ(g().format(L, R + 11).fontFace, "宋体");
    EXPECT_EQ(g().outsideBackground(), kThemeBackground);
}

// The parameter is s, so 0 runs the tests with two competitors and 1 with one. The suffixes keep
// the two runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Competitors, LayoutRegions, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? "One" : "Two";
                         });

// ---- the relationship legend at the bottom right

TEST(BuildMatrixLayout, RelationshipLegendAndSwatches) {
    // Both values of s are needed, as the legend ends in the last row for one competitor and one
    // row above it for two.
    for (const DocumentShape& shape : {DocumentShape{3, 3, 1}, DocumentShape{4, 5, 0}}) {
        SCOPED_TRACE("s = " + std::to_string(shape.s()));
        const LaidOut l = layOut(shape);
        const MatrixGrid& g = l.doc.grid;
        const int N = shape.N(), R = 3 * (shape.M() - shape.s()) + 32;

        const std::vector<std::pair<const char*, Color>> legend = {
            {"强相关（9）", kStrongSwatch},
            {"中等相关（3）", kModerateSwatch},
            {"弱相关（1）", kWeakSwatch},
        };
        for (int i = 0; i < 3; ++i) {
            const int row = N + 9 + i;
            EXPECT_EQ(g.text(row, R), legend[static_cast<size_t>(i)].first);
            expectMerged(g, {row, R, row, R + 11});
            EXPECT_EQ(g.background(row, R), kThemeBackground);
            // The colour swatch stands two columns left of the merged text, within the last rating
            // group.
            EXPECT_EQ(g.background(row, R - 2), legend[static_cast<size_t>(i)].second);
        }

        const int last = g.rowCount() - 1;
        if (shape.s() == 1) {
            // The legend fills the last three rows.
            EXPECT_EQ(last, N + 11);
            EXPECT_EQ(g.text(last, R), "弱相关（1）");
            EXPECT_EQ(g.background(last, R - 2), kWeakSwatch);
        } else {
            // Four rating rows face three legend entries, so the fourth is merged and coloured
            // like the others but has no text.
            EXPECT_EQ(last, N + 12);
            expectMerged(g, {last, R, last, R + 11});
            EXPECT_EQ(g.text(last, R), "");
            EXPECT_EQ(g.background(last, R), kThemeBackground);
        }
    }
}

// ---- language

TEST(BuildMatrixLayout, StandingTextsFollowTheDisplayLanguage) {
    const DocumentShape shape{4, 5, 0};
    // Worked out for this shape: B = 3 * 5 + 20, R = 3 * 5 + 32 and L = 4 + 12.
    const int N = 4, B = 35, R = 47, L = 16;
    struct CellText {
        int row, column;
        const char* zh;
        const char* en;
    };
    const std::vector<CellText> cells = {
        {0, 0, "改进方向", "Direction of improvement"},
        {0, B + 3, "正向改进", "Pos. improvement"},
        {0, R + 3, "反向改进", "Neg. improvement"},
        {N + 7, 0, "绝对权重", "Absolute weights"},
        {N + 7, R, "1 - 最差\r\n5 - 最好", "1 - Worst\r\n5 - Best"},
        {N + 8, B, "客户满意度", "Customer satisfaction"},
        {N + 9, R, "强相关（9）", "Strong relationship（9）"},
        {N + 10, R, "中等相关（3）", "Moderate relationship（3）"},
        {N + 11, R, "弱相关（1）", "Weak relationship（1）"},
        {L, 0, "改进目标", "Design targets"},
    };
    struct Caption {
        int label;
        const char* zh;
        const char* en;
    };
    const std::vector<Caption> captions = {
        {1, "重要度", "Importance"},
        {25, "客户目标", "Customer targets"},
        {26, "改进率", "Improvement ratio"},
        {27, "销售点", "Sales points"},
        {28, "绝对权重", "Absolute weights"},
        {29, "相对权重", "Relative weights"},
        {30, "技术", "Technical"},
        {31, "评估", "evaluation"},
    };

    // Each language gets a freshly built document, so no text of the first run can satisfy the
    // second.
    for (bool en : {false, true}) {
        SCOPED_TRACE(en ? "English" : "Chinese");
        const LaidOut l = layOut(shape, en);
        for (const CellText& c : cells)
            EXPECT_EQ(l.doc.grid.text(c.row, c.column), en ? c.en : c.zh)
                << "cell (" << c.row << "," << c.column << ")";
        // Just the standing captions are compared; labels 2 to 24 are filled in by the user and
        // have no translation.
        for (const Caption& c : captions)
            EXPECT_EQ(l.doc.headerCaptions[static_cast<size_t>(c.label)], en ? c.en : c.zh)
                << "label " << c.label;
        EXPECT_EQ(l.doc.cornerTechnicalCaption, en ? "Technical\r\nRequirements" : "技术\r\n需求");
        EXPECT_EQ(l.doc.cornerCustomerCaption, en ? "Customer\r\nRequirements" : "客户\r\n需求");
        EXPECT_EQ(l.doc.cornerCorrelationCaption, en ? "Correlation" : "相关性");
        // The font face follows the language too, checked in the last cell of the table.
        EXPECT_EQ(l.doc.grid.format(L, R + 11).fontFace, en ? "Arial" : "宋体");
    }
}

// ---- index rules

TEST(DocumentShape, IndexRules) {
    struct Case {
        DocumentShape shape;
        int rows, columns, lastRow, B, R;
        int firstRatingColumn, lastRatingColumn, lastSatisfactionColumn, lastRatingRow;
    };
    // For 8 × 12 with one competitor: 8 + 13 - 1 = 20 rows, B = 36 + 20 = 56, R = 33 + 32 = 65 and
    // 65 + 12 = 77 columns.
    const std::vector<Case> cases = {
        {{15, 20, 0}, 28, 104, 27, 80, 92, 81, 90, 89, 27},
        {{3, 3, 1}, 15, 50, 14, 29, 38, 30, 36, 35, 14},
        {{8, 12, 1}, 20, 77, 19, 56, 65, 57, 63, 62, 19},
    };
    for (const Case& c : cases) {
        const DocumentShape& d = c.shape;
        SCOPED_TRACE(std::to_string(d.N()) + "x" + std::to_string(d.M()) +
                     " s=" + std::to_string(d.s()));
        EXPECT_EQ(d.rowCount(), c.rows);
        EXPECT_EQ(d.columnCount(), c.columns);
        EXPECT_EQ(d.lastRow(), c.lastRow);
        EXPECT_EQ(d.B(), c.B);
        EXPECT_EQ(d.R(), c.R);
        EXPECT_EQ(d.columnCount(), d.R() + 12);

        // Four roles less s, so the last role is 4 or 3 and its indices mark the end of each
        // block.
        const int roles = d.ratingRoleCount();
        // A rating sits in the middle column of its group and the satisfaction index in the first,
        // hence 81 against 80 for role 1 of the largest shape.
        EXPECT_EQ(d.ratingColumn(1), c.firstRatingColumn);
        EXPECT_EQ(d.ratingColumn(roles), c.lastRatingColumn);
        EXPECT_EQ(d.satisfactionIndexColumn(1), d.B());
        EXPECT_EQ(d.satisfactionIndexColumn(roles), c.lastSatisfactionColumn);
        EXPECT_EQ(d.technicalRatingRow(roles), c.lastRatingRow);
        EXPECT_EQ(d.evaluationIndexColumn(), d.B());

        EXPECT_EQ(d.customerRow(1), 7);
        // The importance rows follow the last customer requirement without a gap.
        EXPECT_EQ(d.customerRow(d.N()), d.absoluteImportanceRow() - 1);
        EXPECT_EQ(d.technicalColumn(1), 21);
        // Two columns after the middle of the last technical group the rating groups begin: 78 + 2
        // = 80 for M = 20.
        EXPECT_EQ(d.technicalColumn(d.M()) + 2, d.B());
        EXPECT_EQ(d.salesPointColumn(), d.R() + 4);
        EXPECT_EQ(d.relativeWeightColumn(), d.R() + 9);
    }
}

}  // namespace
}  // namespace kuv

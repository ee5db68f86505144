/*
 * Checks the commands that insert, delete and clear rows and columns of the house document. The
 * refusal tests call refusalOf alone, over a table of shapes and cursor places. The reshaping
 * tests build a document with laidOut, send it through run, which asks refusalOf before it calls
 * runShapeCommand, and compare the result with a fresh layout of the target shape. A second pass
 * writes each cell's own coordinates into it first, so that the text found afterwards proves which
 * old cell ended up where. The remaining tests follow the header names, the roof correlations, the
 * pairwise judgements and the largest row height through the commands.
 */
#include "core/matrix/shape_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../roof/correlation_printer.h"
#include "core/matrix/layout_geometry.h"
#include "core/matrix/matrix_layout.h"
#include "geometry_printers.h"

namespace kuv {
namespace {

// The visible column of a technical requirement is three units wide, so the tests expect 3 * 18 =
// 54 for it and 0 for its two hidden neighbours.
constexpr int kUnit = 18;
constexpr int kRowHeight = 30;
// Not the grey default, so that a cell painted with a fixed grey instead of the theme shows.
constexpr Color kThemeBackground = rgb(0xD4, 0xE2, 0xF0);
// Expected text colour of the direction mark in row 0 of a newly inserted requirement.
constexpr Color kDirectionPink = rgb(0xFF, 0x80, 0xC0);
// The direction mark is expected at twice the default font size of the layout. layoutContext
// leaves that size alone, so the value holds for documents from laidOut as well.
const int kDirectionMarkSize = 2 * LayoutContext{}.fontSize;

// Context for the initial layout. shapeContext takes its theme from here, so a fresh layout and a
// command paint with the same background and their grids can be compared cell by cell.
LayoutContext layoutContext(bool english) {
    LayoutContext c;
    c.theme.backgroundColor = kThemeBackground;
    c.isEnglish = english;
    return c;
}

// The grid height a fresh layout uses, so that both give the same largest row height.
int layoutGridHeight() { return gridHeight(ScreenMetrics{}, HouseDocument{}.roofHeight); }

// Context for the command itself. The default height is the one the layout uses, which makes
// maxRowHeight comparable with a fresh document; a test that wants round numbers passes its own
// height.
ShapeContext shapeContext(bool english, int gridAreaHeight = layoutGridHeight()) {
    ShapeContext c;
    c.theme = layoutContext(english).theme;
    c.isEnglish = english;
    c.gridAreaHeight = gridAreaHeight;
    return c;
}

// Builds the start documents as well as the expected ones. The shape and both sizes are set before
// buildMatrixLayout runs, because the document is the only way they reach it. Keep the same unit
// width and row height for both sides of a comparison, or every width and height differs.
HouseDocument laidOut(const DocumentShape& shape, bool english = false) {
    HouseDocument doc;
    doc.shape = shape;
    doc.unitWidth = kUnit;
    doc.rowHeight = kRowHeight;
    buildMatrixLayout(doc, ScreenMetrics{}, layoutContext(english));
    return doc;
}

// Runs a command that is expected to be allowed. The ASSERT leaves only this helper, not the
// calling test, so after a refusal the caller goes on with an unchanged document and reports
// further failures; the first one is the one to read.
void run(HouseDocument& doc, ShapeCommand command, int row, int column, bool english = false,
         int gridAreaHeight = layoutGridHeight()) {
    const auto refusal = refusalOf(doc, command, row, column);
    // The text after << is evaluated only when the assertion fails, that is when refusal holds a
    // value, so the dereference does not touch an empty optional.
    ASSERT_FALSE(refusal.has_value()) << refusal->zh;
    runShapeCommand(doc, command, row, column, shapeContext(english, gridAreaHeight));
}

// Built with += throughout: GCC 12 warns falsely about a short literal + std::string.
std::string cellName(int r, int c) {
    std::string s = "(";
    s += std::to_string(r);
    s += ",";
    s += std::to_string(c);
    s += ")";
    return s;
}

std::string numbered(const char* prefix, int n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

// Writes "row:column" into every cell, so that each text tells where it came from.
std::string tag(int r, int c) {
    std::string s = std::to_string(r);
    s += ":";
    s += std::to_string(c);
    return s;
}

// Hidden columns and cells covered by a merge get a tag too, so a command that moves only what is
// visible is caught. The colon keeps tags apart: row 1, column 12 gives 1:12 and row 11, column 2
// gives 11:2.
void tagEveryCell(MatrixGrid& g) {
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.columnCount(); ++c) g.setText(r, c, tag(r, c));
}

// Keeps the first few differences, so that one shifted column does not flood the log.
class Differences {
public:
    // Counts each difference but stores text only for the first twelve. The comparison uses the
    // count before the increment, so counts 0 to 11 are stored; with 15 differences the report
    // shows 12 lines and "... and 3 more".
    void add(const std::string& what) {
        if (m_count++ < kShown) m_text += "\n  " + what;
    }
    // Goes by the count, so it stays correct when texts have been dropped.
    bool empty() const { return m_count == 0; }
    std::string report() const {
        return m_text + (m_count > kShown
                             ? "\n  ... and " + std::to_string(m_count - kShown) + " more"
                             : "");
    }

private:
    static constexpr int kShown = 12;
    int m_count = 0;
    std::string m_text;
};

using CellFilter = std::function<bool(int, int)>;

// A cell whose own attributes show: in a visible column and not covered by a merge.
bool shows(const MatrixGrid& g, int r, int c) {
    // Width 0 is how this grid hides a column, such as the two beside the visible one of a
    // technical requirement.
    if (g.columnWidth(c) == 0) return false;
    const auto m = g.mergeAt(r, c);
    // In a merged range only the top left cell counts as showing; the rest are covered by it.
    return !m || (m->row0 == r && m->col0 == c);
}

// A command and a fresh layout may create the same merges in a different order. Sorting a copy by
// all four corners makes the comparison independent of that order.
std::vector<CellRange> sortedMerges(const MatrixGrid& g) {
    std::vector<CellRange> merges = g.merges();
    std::sort(merges.begin(), merges.end(), [](const CellRange& a, const CellRange& b) {
        return std::tie(a.row0, a.col0, a.row1, a.col1) < std::tie(b.row0, b.col0, b.row1, b.col1);
    });
    return merges;
}

std::string rangeName(const CellRange& m) {
    return cellName(m.row0, m.col0) + ".." + cellName(m.row1, m.col1);
}

// Shape, sizes, merges, read-only flags and backgrounds of every cell, and the font of every cell
// that shows. Cells for which skipFlags holds are exempt from the read-only and background check.
Differences structureDifferences(const MatrixGrid& actual, const MatrixGrid& expected,
                                 const CellFilter& skipFlags = {}) {
    Differences d;
    // The loops below use the indices of one grid on both, so grids of different size are reported
    // and left at once instead of being read out of range.
    if (actual.rowCount() != expected.rowCount() ||
        actual.columnCount() != expected.columnCount()) {
        d.add("grid " + std::to_string(actual.rowCount()) + "x" +
              std::to_string(actual.columnCount()) + ", expected " +
              std::to_string(expected.rowCount()) + "x" + std::to_string(expected.columnCount()));
        return d;
    }
    for (int c = 0; c < actual.columnCount(); ++c)
        if (actual.columnWidth(c) != expected.columnWidth(c))
            d.add("width of column " + std::to_string(c) + ": " +
                  std::to_string(actual.columnWidth(c)) + ", expected " +
                  std::to_string(expected.columnWidth(c)));
    for (int r = 0; r < actual.rowCount(); ++r)
        if (actual.rowHeight(r) != expected.rowHeight(r))
            d.add("height of row " + std::to_string(r) + ": " +
                  std::to_string(actual.rowHeight(r)));

    const auto got = sortedMerges(actual), want = sortedMerges(expected);
    // The binary search needs the ordering sortedMerges used; change one and the other must
    // follow. This loop finds merges the command lost or failed to create, the next one finds
    // leftovers, for example a range that was not shifted along with its cells.
    for (const CellRange& m : want)
        if (!std::binary_search(got.begin(), got.end(), m, [](const auto& a, const auto& b) {
                return std::tie(a.row0, a.col0, a.row1, a.col1) <
                       std::tie(b.row0, b.col0, b.row1, b.col1);
            }))
            d.add("missing merge " + rangeName(m));
    for (const CellRange& m : got)
        if (std::find(want.begin(), want.end(), m) == want.end())
            d.add("unexpected merge " + rangeName(m));

    // Read-only flags and backgrounds are compared even on hidden and covered cells, fonts only
    // where the cell shows. Centering is not compared here, which is why the insert tests check it
    // on their own.
    for (int r = 0; r < actual.rowCount(); ++r) {
        for (int c = 0; c < actual.columnCount(); ++c) {
            const CellFormat& a = actual.format(r, c);
            const CellFormat& e = expected.format(r, c);
            const std::string at = cellName(r, c);
            // The filter is optional. An empty std::function throws when called, so it is tested
            // before the call.
            if (!(skipFlags && skipFlags(r, c))) {
                if (a.readOnly != e.readOnly)
                    d.add("read-only " + at + ": " + (a.readOnly ? "yes" : "no"));
                if (a.background != e.background)
                    d.add("background " + at + ": " + std::to_string(a.background) + ", expected " +
                          std::to_string(e.background));
            }
            // Visibility is judged by the expected grid, so a merge missing from the actual one
            // does not change which cells have their fonts compared.
            if (!shows(expected, r, c)) continue;
            if (a.fontFace != e.fontFace) d.add("font face " + at + ": '" + a.fontFace + "'");
            if (actual.fontSize(r, c) != expected.fontSize(r, c))
                d.add("font size " + at + ": " + std::to_string(actual.fontSize(r, c)) +
                      ", expected " + std::to_string(expected.fontSize(r, c)));
            if (a.bold != e.bold) d.add("bold " + at);
            if (a.textColor != e.textColor) d.add("text colour " + at);
            if (a.wordWrap != e.wordWrap) d.add("word wrap " + at);
        }
    }
    return d;
}

// Compares the text of every cell, hidden and covered ones included. The callback gets coordinates
// in the grid after the command and returns what should stand there, which lets the callers
// express a move as a mapping from new to old coordinates.
Differences textDifferences(const MatrixGrid& actual,
                            const std::function<std::string(int, int)>& expected) {
    Differences d;
    for (int r = 0; r < actual.rowCount(); ++r) {
        for (int c = 0; c < actual.columnCount(); ++c) {
            const std::string want = expected(r, c);
            if (actual.text(r, c) != want)
                d.add("text " + cellName(r, c) + ": '" + actual.text(r, c) + "', expected '" +
                      want + "'");
        }
    }
    return d;
}

// Looks the merge up by its top left cell and then compares the whole range, so a merge that
// starts in the right place but has the wrong extent fails too. The ASSERT keeps the empty
// optional from being dereferenced.
void expectMerged(const MatrixGrid& g, const CellRange& range) {
    const auto found = g.mergeAt(range.row0, range.col0);
    ASSERT_TRUE(found.has_value()) << "no merge at " << cellName(range.row0, range.col0);
    EXPECT_EQ(*found, range);
}

// Header labels and roof of the command's result against a fresh layout of the same shape.
void expectOverlaysLikeFreshLayout(const HouseDocument& doc, const HouseDocument& fresh) {
    EXPECT_EQ(doc.shape, fresh.shape);
    EXPECT_EQ(doc.maxRowHeight, fresh.maxRowHeight);
    EXPECT_EQ(doc.headerCaptions, fresh.headerCaptions);
    // Labels count from 1 and serve directly as indices, so the loop starts at 1 and includes
    // headerLabelCount.
    for (int label = 1; label <= headerLabelCount; ++label)
        EXPECT_EQ(doc.headerShown[static_cast<size_t>(label)],
                  fresh.headerShown[static_cast<size_t>(label)])
            << "header label " << label;
    EXPECT_EQ(doc.markers, fresh.markers);
    // The command has to bring this count up to date together with the shape: after inserting into
    // three requirements it must be 4, not 3.
    EXPECT_EQ(doc.previousLayoutTechnicalCount, fresh.shape.M());
}

// ---- refusals

TEST(ShapeCommandRefusal, CursorPlaceIsCheckedBeforeTheSizeLimit) {
    using enum ShapeCommand;
    // 8 customer rows (7..14, computed rows from 15) and 10 technical requirements (columns
    // 19..49, the ratings from 50).
    constexpr DocumentShape mid{8, 10, 0};
    // One cursor place with the message expected in both languages.
    struct Case {
        DocumentShape shape;
        ShapeCommand command;
        int row, column;
        const char* zh;  // nullptr: the command may run
        const char* en;
    };
    const char* const insertRow[] = {"禁止插入一行！", "Forbid to insert one row!"};
    const char* const deleteRow[] = {"禁止删除该行！", "The row is forbidden to be deleted!"};
    const char* const clearRow[] = {"禁止清空该行！", "The row is forbidden to be cleared!"};
    const char* const insertColumn[] = {"禁止插入一列！", "Forbidden to insert one column!"};
    const char* const deleteColumn[] = {"禁止删除该列！", "The column is forbidden to be deleted!"};
    const char* const clearColumn[] = {"禁止清空该列！", "The column is forbidden to be cleared!"};
    const char* const rowLimit[] = {
        "行数达到最大值，插入一行失败！",
        "The number of row reaches a maximum, failed to insert one row!"};
    const char* const columnLimit[] = {
        "列数达到最大值，插入一列失败！",
        "The number of column reaches a maximum, failed to insert one column!"};
    const char* const noFewerRows[] = {"不能删除更多行！", "Cannot delete more rows!"};
    const char* const noFewerColumns[] = {"不能删除更多列！", "Cannot delete more columns!"};
    // Stands for "no refusal": both messages are null, and the loop below branches on the first.
    const char* const runs[] = {nullptr, nullptr};
    // Taking the message as a reference to an array of exactly two pointers makes the compiler
    // reject a pair with a missing language.
    const auto c = [](DocumentShape shape, ShapeCommand command, int row, int column,
                      const char* const(&message)[2]) {
        return Case{shape, command, row, column, message[0], message[1]};
    };

    // The limits are tested from both sides. Inserting runs at 14 rows and 19 columns and is
    // refused at 15 and 20; deleting runs at 4 and is refused at 3. Clearing keeps the size, so it
    // runs at both ends. The cursor edges follow from the shape: customer rows are 7 to N + 6, so
    // with N = 15 row 21 is the last one and row 22 gets the cursor's message.
    const std::vector<Case> cases = {
        // The row commands want a customer row; the column does not matter.
        c(mid, InsertRow, 1, 0, insertRow),
        c(mid, InsertRow, 6, 21, insertRow),
        c(mid, InsertRow, 7, 0, runs),
        c(mid, InsertRow, 14, 53, runs),
        c(mid, InsertRow, 15, 21, insertRow),
        c(mid, DeleteRow, 1, 0, deleteRow),
        c(mid, DeleteRow, 15, 21, deleteRow),
        c(mid, DeleteRow, 14, 0, runs),
        c(mid, ClearRow, 1, 0, clearRow),
        c(mid, ClearRow, 16, 21, clearRow),
        c(mid, ClearRow, 7, 62, runs),
        // The column commands want the technical area; the row does not matter.
        c(mid, InsertColumn, 1, 0, insertColumn),
        c(mid, InsertColumn, 7, 0, insertColumn),
        c(mid, InsertColumn, 7, 18, insertColumn),
        c(mid, InsertColumn, 7, 50, insertColumn),
        c(mid, InsertColumn, 7, 21, runs),
        c(mid, InsertColumn, 7, 49, runs),
        c(mid, InsertColumn, 15, 21, runs),
        c(mid, DeleteColumn, 1, 0, deleteColumn),
        c(mid, DeleteColumn, 7, 0, deleteColumn),
        c(mid, DeleteColumn, 7, 50, deleteColumn),
        c(mid, DeleteColumn, 0, 48, runs),
        c(mid, ClearColumn, 1, 0, clearColumn),
        c(mid, ClearColumn, 7, 0, clearColumn),
        c(mid, ClearColumn, 7, 62, clearColumn),
        c(mid, ClearColumn, 1, 21, runs),
        // With one competitor and three requirements the ratings start at column 29.
        c({3, 3, 1}, InsertColumn, 7, 28, runs),
        c({3, 3, 1}, InsertColumn, 7, 29, insertColumn),
        c({3, 3, 1}, InsertRow, 10, 21, insertRow),
        // The size limits.
        c({15, 10, 0}, InsertRow, 7, 21, rowLimit),
        c({14, 10, 0}, InsertRow, 20, 21, runs),
        c({3, 10, 0}, DeleteRow, 7, 21, noFewerRows),
        c({4, 10, 0}, DeleteRow, 10, 21, runs),
        c({8, 20, 0}, InsertColumn, 7, 21, columnLimit),
        c({8, 19, 0}, InsertColumn, 7, 21, runs),
        c({8, 3, 1}, DeleteColumn, 7, 21, noFewerColumns),
        c({8, 4, 1}, DeleteColumn, 7, 21, runs),
        c({3, 3, 1}, ClearRow, 9, 0, runs),
        c({15, 20, 0}, ClearRow, 21, 0, runs),
        c({3, 3, 1}, ClearColumn, 7, 27, runs),
        c({15, 20, 0}, ClearColumn, 7, 78, runs),
        // At the limit a misplaced cursor still gets the cursor's message.
        c({15, 10, 0}, InsertRow, 1, 0, insertRow),
        c({15, 10, 0}, InsertRow, 22, 21, insertRow),
        c({3, 10, 0}, DeleteRow, 1, 0, deleteRow),
        c({8, 20, 0}, InsertColumn, 1, 0, insertColumn),
        c({8, 20, 0}, InsertColumn, 7, 0, insertColumn),
        c({8, 3, 1}, DeleteColumn, 7, 0, deleteColumn),
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE("command " + std::to_string(static_cast<int>(tc.command)) + " at " +
                     cellName(tc.row, tc.column) + ", N " + std::to_string(tc.shape.N()) + ", M " +
                     std::to_string(tc.shape.M()));
        // Setting the shape is enough here: refusalOf is expected to decide from shape, command
        // and cursor, without a grid having been laid out.
        HouseDocument doc;
        doc.shape = tc.shape;
        const auto refusal = refusalOf(doc, tc.command, tc.row, tc.column);
        if (!tc.zh) {
            EXPECT_FALSE(refusal.has_value()) << refusal->zh;
            continue;
        }
        // Must stop the test when there is no refusal, because the next lines dereference it.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->zh, tc.zh);
        EXPECT_EQ(refusal->en, tc.en);
    }
}

// ---- reshaping: the result equals a fresh layout of the new shape with the old cells moved

TEST(InsertColumn, MatchesAFreshLayoutWithOneMoreRequirement) {
    // The new requirement goes in before number j; the cursor may stand on any column of that
    // requirement's group, also in the rows above and below the customer rows.
    struct Case {
        const char* name;
        DocumentShape shape;
        int j;
        int cursorRow, cursorColumn;
        bool english;
    };
    // The last case puts the cursor at 3 * 7 + 19 = 40. Requirement 7 has its visible column at
    // 39, so 40 is the hidden one on its right and must still select requirement 7.
    const std::vector<Case> cases = {
        {"one competitor, before the first", {5, 3, 1}, 1, 7, 21, false},
        {"one competitor, before the last", {5, 3, 1}, 3, 0, 27, false},
        {"two competitors, in the middle, English", {15, 19, 0}, 10, 22, 48, true},
        {"two competitors, before the first", {4, 7, 0}, 1, 9, 21, false},
        {"cursor on the group's hidden right column", {4, 7, 0}, 7, 7, 3 * 7 + 19, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const int N = tc.shape.N();
        // Visible middle column of the group x - 1 to x + 1. As the insertion goes before
        // requirement j, the new group takes over exactly these columns, and x is valid in both
        // the old and the new shape.
        const int x = tc.shape.technicalColumn(tc.j);

        HouseDocument doc = laidOut(tc.shape, tc.english);
        run(doc, ShapeCommand::InsertColumn, tc.cursorRow, tc.cursorColumn, tc.english);
        // The expected document is built straight from the new shape, with N and s unchanged.
        const HouseDocument fresh = laidOut({N, tc.shape.M() + 1, tc.shape.s()}, tc.english);
        expectOverlaysLikeFreshLayout(doc, fresh);

        // Only the visible column of the new group is marked in the importance rows; its hidden
        // neighbours there are out of the cursor's reach.
        const auto hiddenImportance = [&](int r, int c) {
            return (r == N + 7 || r == N + 8) && (c == x - 1 || c == x + 1);
        };
        const Differences structure = structureDifferences(doc.grid, fresh.grid, hiddenImportance);
        EXPECT_TRUE(structure.empty()) << structure.report();
        // The technical importance of the new requirement is left to the recalculation.
        const Differences texts = textDifferences(doc.grid, [&](int r, int c) {
            if ((r == N + 7 || r == N + 8) && c == x) return std::string();
            return fresh.grid.text(r, c);
        });
        EXPECT_TRUE(texts.empty()) << texts.report();

        const MatrixGrid& g = doc.grid;
        // The group consists of a visible column between two hidden ones. The following checks
        // state fixed values on purpose: a mistake shared by the layout and the command would
        // cancel out in the comparison above.
        EXPECT_EQ(g.columnWidth(x - 1), 0);
        EXPECT_EQ(g.columnWidth(x), 3 * kUnit);
        EXPECT_EQ(g.columnWidth(x + 1), 0);
        // The merged name cell starts in the hidden column x - 1, so the lookup has to begin there
        // and not at x.
        expectMerged(g, {1, x - 1, 6, x + 1});
        for (int r : {N + 7, N + 8}) {
            EXPECT_TRUE(g.isReadOnly(r, x)) << "row " << r;
            EXPECT_EQ(g.background(r, x), kThemeBackground) << "row " << r;
        }
        // Row 0 holds the direction mark, whose format differs from the other cells of the column.
        // Centering has to be checked here because structureDifferences leaves it out.
        const CellFormat& direction = g.format(0, x);
        EXPECT_TRUE(direction.bold);
        EXPECT_TRUE(direction.centered);
        EXPECT_EQ(direction.textColor, kDirectionPink);
        EXPECT_EQ(g.fontSize(0, x), kDirectionMarkSize);
        for (int r = 7; r <= doc.shape.lastRow(); ++r)
            EXPECT_TRUE(g.format(r, x).centered) << "row " << r;

        // Every old cell moves with its requirement; the new group is empty.
        HouseDocument tagged = laidOut(tc.shape, tc.english);
        tagEveryCell(tagged.grid);
        run(tagged, ShapeCommand::InsertColumn, tc.cursorRow, tc.cursorColumn, tc.english);
        // Maps each new column to its origin. With x = 21 the columns 20 to 22 are new and empty,
        // column 19 keeps its own tag, and column 23 must carry the tag of old column 20.
        const Differences moved = textDifferences(tagged.grid, [&](int r, int c) {
            if (c >= x - 1 && c <= x + 1) return std::string();
            return tag(r, c < x - 1 ? c : c - 3);
        });
        EXPECT_TRUE(moved.empty()) << moved.report();
    }
}

// Unlike an insertion, a deletion creates no cells, so structure and texts must match the fresh
// layout everywhere, without exemptions.
TEST(DeleteColumn, MatchesAFreshLayoutWithOneRequirementLess) {
    struct Case {
        const char* name;
        DocumentShape shape;
        int j;
        bool english;
    };
    // Covers the first, a middle and the last group, shrinking to the minimum of three
    // requirements and starting from the maximum of 20.
    const std::vector<Case> cases = {
        {"one competitor, the first", {5, 4, 1}, 1, false},
        {"one competitor, the last", {5, 4, 1}, 4, false},
        {"two competitors, in the middle, English", {15, 20, 0}, 11, true},
        {"two competitors, the last of 20", {3, 20, 0}, 20, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const int x = tc.shape.technicalColumn(tc.j);

        HouseDocument doc = laidOut(tc.shape, tc.english);
        run(doc, ShapeCommand::DeleteColumn, 7, x, tc.english);
        const HouseDocument fresh =
            laidOut({tc.shape.N(), tc.shape.M() - 1, tc.shape.s()}, tc.english);
        expectOverlaysLikeFreshLayout(doc, fresh);
        const Differences structure = structureDifferences(doc.grid, fresh.grid);
        EXPECT_TRUE(structure.empty()) << structure.report();
        const Differences texts =
            textDifferences(doc.grid, [&](int r, int c) { return fresh.grid.text(r, c); });
        EXPECT_TRUE(texts.empty()) << texts.report();

        HouseDocument tagged = laidOut(tc.shape, tc.english);
        tagEveryCell(tagged.grid);
        run(tagged, ShapeCommand::DeleteColumn, 7, x, tc.english);
        // Columns from x - 1 on come from three further right. Deleting the first requirement, x =
        // 21, leaves column 19 alone and puts old column 23 into column 20.
        const Differences moved = textDifferences(
            tagged.grid, [&](int r, int c) { return tag(r, c < x - 1 ? c : c + 3); });
        EXPECT_TRUE(moved.empty()) << moved.report();
    }
}

// The old row at the cursor moves down by one and the new row takes its place.
TEST(InsertRow, MatchesAFreshLayoutWithOneMoreRequirement) {
    struct Case {
        const char* name;
        DocumentShape shape;
        int row, cursorColumn;
        bool english;
    };
    // A row command must ignore the cursor's column. Column 98 lies right of the technical area,
    // whose last group for M = 20 is 77 to 79, and still inserts before row 12.
    const std::vector<Case> cases = {
        {"one competitor, before the first", {3, 3, 1}, 7, 0, false},
        {"one competitor, before the last", {3, 3, 1}, 9, 21, false},
        {"two competitors, in the middle, English", {14, 20, 0}, 12, 98, true},
        {"two competitors, before the last of 14", {14, 20, 0}, 20, 18, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const int r = tc.row;
        // First of the computed columns right of the ratings. It depends on the columns only, so
        // the value taken from the old shape also holds after a row has been added.
        const int R = tc.shape.R();

        HouseDocument doc = laidOut(tc.shape, tc.english);
        run(doc, ShapeCommand::InsertRow, r, tc.cursorColumn, tc.english);
        const HouseDocument fresh =
            laidOut({tc.shape.N() + 1, tc.shape.M(), tc.shape.s()}, tc.english);
        expectOverlaysLikeFreshLayout(doc, fresh);
        const Differences structure = structureDifferences(doc.grid, fresh.grid);
        EXPECT_TRUE(structure.empty()) << structure.report();
        // The ratio and the weights of the new row are left to the recalculation.
        const Differences texts = textDifferences(doc.grid, [&](int row, int c) {
            if (row == r && (c == R || c == R + 6 || c == R + 9)) return std::string();
            return fresh.grid.text(row, c);
        });
        EXPECT_TRUE(texts.empty()) << texts.report();

        const MatrixGrid& g = doc.grid;
        // The sales point is an input with a default, so the command has to fill it in itself,
        // whereas the computed cells of the row wait for the recalculation.
        EXPECT_EQ(g.text(r, R + 4), "1.0");
        // Ratio and both weights are merged over three columns each, and merges belong to a row,
        // so the command has to create them again for the new one.
        for (int first : {R, R + 6, R + 9}) {
            expectMerged(g, {r, first, r, first + 2});
            EXPECT_TRUE(g.isReadOnly(r, first)) << "column " << first;
            EXPECT_EQ(g.background(r, first), kThemeBackground) << "column " << first;
        }
        // Takes the fresh layout as the guide to which cells of the new row must be centered, as
        // structureDifferences does not compare that. Hidden and covered cells are skipped.
        for (int c = 0; c < g.columnCount(); ++c) {
            if (shows(fresh.grid, r, c) && fresh.grid.format(r, c).centered) {
                EXPECT_TRUE(g.format(r, c).centered) << "column " << c;
            }
        }

        HouseDocument tagged = laidOut(tc.shape, tc.english);
        tagEveryCell(tagged.grid);
        run(tagged, ShapeCommand::InsertRow, r, tc.cursorColumn, tc.english);
        // The new row is blank except for the default sales point. For an insertion at row 7, row
        // 6 keeps its tags and row 8 carries those of old row 7.
        const Differences moved = textDifferences(tagged.grid, [&](int row, int c) {
            if (row == r) return std::string(c == R + 4 ? "1.0" : "");
            return tag(row < r ? row : row - 1, c);
        });
        EXPECT_TRUE(moved.empty()) << moved.report();
    }
}

TEST(DeleteRow, MatchesAFreshLayoutWithOneRequirementLess) {
    struct Case {
        const char* name;
        DocumentShape shape;
        int row;
        bool english;
    };
    // With N = 4 the customer rows are 7 to 10, so the first two cases delete at both edges; the
    // second checks that the computed rows directly below move up correctly.
    const std::vector<Case> cases = {
        {"one competitor, the first", {4, 3, 1}, 7, false},
        {"one competitor, the last", {4, 3, 1}, 10, false},
        {"two competitors, in the middle, English", {15, 20, 0}, 13, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const int r = tc.row;

        HouseDocument doc = laidOut(tc.shape, tc.english);
        run(doc, ShapeCommand::DeleteRow, r, 21, tc.english);
        const HouseDocument fresh =
            laidOut({tc.shape.N() - 1, tc.shape.M(), tc.shape.s()}, tc.english);
        expectOverlaysLikeFreshLayout(doc, fresh);
        const Differences structure = structureDifferences(doc.grid, fresh.grid);
        EXPECT_TRUE(structure.empty()) << structure.report();
        const Differences texts =
            textDifferences(doc.grid, [&](int row, int c) { return fresh.grid.text(row, c); });
        EXPECT_TRUE(texts.empty()) << texts.report();

        HouseDocument tagged = laidOut(tc.shape, tc.english);
        tagEveryCell(tagged.grid);
        run(tagged, ShapeCommand::DeleteRow, r, 21, tc.english);
        // Rows from r on come from one row further down, so after deleting row 7 the new row 7
        // shows the tags of old row 8.
        const Differences moved = textDifferences(
            tagged.grid, [&](int row, int c) { return tag(row < r ? row : row + 1, c); });
        EXPECT_TRUE(moved.empty()) << moved.report();
    }
}

TEST(ShapeCommands, RowCommandsRecomputeTheLargestRowHeight) {
    struct Case {
        DocumentShape shape;
        ShapeCommand command;
        int expected;  // floor(1000 / rows of the new shape)
    };
    // The divisor counts the rows of the whole grid, not just the customer rows. Inserting into N
    // = 14 gives 15 customer rows and 28 grid rows, so the limit is 1000 / 28 = 35; deleting from
    // N = 15 leaves 27 grid rows and gives 37.
    for (const Case& tc : {Case{{14, 5, 0}, ShapeCommand::InsertRow, 1000 / 28},
                           Case{{3, 3, 1}, ShapeCommand::InsertRow, 1000 / 16},
                           Case{{4, 3, 1}, ShapeCommand::DeleteRow, 1000 / 15},
                           Case{{15, 20, 0}, ShapeCommand::DeleteRow, 1000 / 27}}) {
        SCOPED_TRACE("N " + std::to_string(tc.shape.N()));
        HouseDocument doc = laidOut(tc.shape);
        // Passes 1000 as the grid height, so that the expected values do not depend on the screen
        // metrics.
        run(doc, tc.command, 7, 21, false, 1000);
        EXPECT_EQ(doc.maxRowHeight, tc.expected);
    }
}

// ---- what moves with the requirements besides the cells


TEST(ShapeCommands, HeaderNamesFollowTheirRequirements) {
    using enum ShapeCommand;
    // The requirement j is the one under the cursor, counted in the shape before the command.
    struct Case {
        DocumentShape shape;
        ShapeCommand command;
        int j;
    };
    const std::vector<Case> cases = {
        {{6, 5, 0}, InsertColumn, 2}, {{6, 5, 0}, InsertColumn, 5}, {{6, 19, 1}, InsertColumn, 1},
        {{6, 5, 0}, DeleteColumn, 2}, {{6, 5, 0}, DeleteColumn, 5}, {{6, 20, 0}, DeleteColumn, 1},
        {{6, 5, 0}, ClearColumn, 2},  {{6, 5, 0}, ClearColumn, 5},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE("command " + std::to_string(static_cast<int>(tc.command)) + ", M " +
                     std::to_string(tc.shape.M()) + ", j " + std::to_string(tc.j));
        HouseDocument doc = laidOut(tc.shape);
        const auto name = [](int t) { return numbered("T", t); };
        // A name is kept twice: as caption t + 1 and as text in row 1 of the requirement's visible
        // column. Both are filled here and checked below, because a command has to move them
        // together.
        for (int t = 1; t <= tc.shape.M(); ++t) {
            doc.headerCaptions[static_cast<size_t>(t + 1)] = name(t);
            doc.grid.setText(1, tc.shape.technicalColumn(t), name(t));
        }
        const std::array<std::string, 3> roles{"A", "B", "Own"};
        // The role names start at label 22, behind the 20 labels reserved for technical
        // requirements. Their labels stay put when M changes, but their grid columns shift.
        for (int k = 1; k <= tc.shape.namedRoleCount(); ++k) {
            doc.headerCaptions[static_cast<size_t>(21 + k)] = roles[static_cast<size_t>(k - 1)];
            doc.grid.setText(1, tc.shape.ratingColumn(k), roles[static_cast<size_t>(k - 1)]);
        }
        const auto before = doc.headerCaptions;

        run(doc, tc.command, 7, tc.shape.technicalColumn(tc.j));
        // A reference to the document's shape after the command, so M and the columns below are
        // the new ones.
        const DocumentShape& sh = doc.shape;
        // The name requirement t of the new shape should carry.
        const auto expected = [&](int t) -> std::string {
            // With j = 2, an insertion gives T1, blank, T2, T3 and so on; a deletion gives T1, T3,
            // T4; clearing blanks the second name and leaves the others in place.
            switch (tc.command) {
                case InsertColumn:
                    return t < tc.j ? name(t) : t == tc.j ? "" : name(t - 1);
                case DeleteColumn:
                    return t < tc.j ? name(t) : name(t + 1);
                default:
                    return t == tc.j ? "" : name(t);
            }
        };
        for (int t = 1; t <= sh.M(); ++t) {
            const auto label = static_cast<size_t>(t + 1);
            EXPECT_EQ(doc.headerCaptions[label], expected(t)) << "label " << label;
            EXPECT_TRUE(doc.headerShown[label]) << "label " << label;
            EXPECT_EQ(doc.grid.text(1, sh.technicalColumn(t)), expected(t)) << "requirement " << t;
        }
        // Labels between the last requirement and the roles must be blank and hidden. After a
        // deletion from M = 5 that starts at label 6, where the last name would otherwise linger.
        // With M = 20 the loop has nothing to check.
        for (int label = sh.M() + 2; label <= 21; ++label) {
            EXPECT_EQ(doc.headerCaptions[static_cast<size_t>(label)], "") << "label " << label;
            EXPECT_FALSE(doc.headerShown[static_cast<size_t>(label)]) << "label " << label;
        }
        for (int k = 1; k <= sh.namedRoleCount(); ++k) {
            const auto& role = roles[static_cast<size_t>(k - 1)];
            EXPECT_EQ(doc.headerCaptions[static_cast<size_t>(21 + k)], role);
            EXPECT_EQ(doc.grid.text(1, sh.ratingColumn(k)), role);
        }
        // Labels that belong neither to a requirement nor to a role must come through unchanged.
        for (size_t label : {1u, 25u, 26u, 27u, 28u, 29u, 30u, 31u})
            EXPECT_EQ(doc.headerCaptions[label], before[label]) << "label " << label;
    }
}

TEST(ShapeCommands, CorrelationsStayWithTheirRequirements) {
    using enum ShapeCommand;
    constexpr Correlation pos = Correlation::Positive, neg = Correlation::Negative;
    // Chosen around requirement 2, the one under the cursor: two links touch it, once as the
    // second and once as the first end, one spans across it and one lies entirely to its right.
    const std::vector<Link> start = {{1, 2, pos}, {2, 3, neg}, {1, 5, pos}, {3, 4, pos}};
    struct Case {
        ShapeCommand command;
        int M;  // after the command
        std::vector<Link> after;
    };
    // An insertion raises each end from 2 upwards by one, so (2,3) becomes (3,4) and (1,5) becomes
    // (1,6). A deletion drops (1,2) and (2,3) and lowers the ends above 2, so (3,4) becomes (2,3).
    // Clearing drops the same two links but renumbers nothing, and row commands leave the roof
    // alone.
    const std::vector<Case> cases = {
        {InsertColumn, 6, {{1, 3, pos}, {3, 4, neg}, {1, 6, pos}, {4, 5, pos}}},
        {DeleteColumn, 4, {{1, 4, pos}, {2, 3, pos}}},
        {ClearColumn, 5, {{1, 5, pos}, {3, 4, pos}}},
        {InsertRow, 5, start},
        {DeleteRow, 5, start},
        {ClearRow, 5, start},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE("command " + std::to_string(static_cast<int>(tc.command)));
        HouseDocument doc = laidOut({6, 5, 0});
        doc.markers = roof(5, start);
        // Cursor on requirement 2.
        run(doc, tc.command, 8, 24);
        EXPECT_EQ(doc.shape.M(), tc.M);
        // A pair's place in the marker list depends on M, so the expected roof is built for the
        // new count; an unchanged list would put the links on other pairs.
        EXPECT_EQ(doc.markers, roof(tc.M, tc.after));
        EXPECT_EQ(doc.previousLayoutTechnicalCount, tc.M);
    }
}

TEST(ShapeCommands, PairwiseJudgementsStayWithTheirRequirements) {
    using enum ShapeCommand;
    // Judgements compare customer requirements, so here the row commands renumber and the column
    // commands must change nothing, the reverse of the roof.
    const std::vector<PairJudgement> start = {{1, 2, 3}, {1, 4, 1.0 / 3}, {2, 3, 5}, {3, 4, 7}};
    struct Case {
        ShapeCommand command;
        std::vector<PairJudgement> after;
    };
    // Inserting before 2 turns (1,2) into (1,3) and (3,4) into (4,5). Deleting 2 drops the two
    // judgements that involve it and turns (1,4) into (1,3). The judged values travel along
    // unchanged.
    const std::vector<Case> cases = {
        {InsertRow, {{1, 3, 3}, {1, 5, 1.0 / 3}, {3, 4, 5}, {4, 5, 7}}},
        {DeleteRow, {{1, 3, 1.0 / 3}, {2, 3, 7}}},
        {ClearRow, {{1, 4, 1.0 / 3}, {3, 4, 7}}},
        {InsertColumn, start},
        {DeleteColumn, start},
        {ClearColumn, start},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE("command " + std::to_string(static_cast<int>(tc.command)));
        HouseDocument doc = laidOut({6, 5, 0});
        doc.judgements = start;
        run(doc, tc.command, 8, 24);  // cursor on customer requirement 2
        EXPECT_EQ(doc.judgements, tc.after);
    }
}

// ---- clearing

TEST(ClearRow, EmptiesTheRowAndLeavesOneAsRatioAndSalesPoint) {
    // The row is a grid row, so for N = 4 the two cases 7 and 10 are the first and the last
    // customer row.
    struct Case {
        DocumentShape shape;
        int row;
    };
    for (const Case& tc : {Case{{4, 3, 1}, 7}, Case{{4, 3, 1}, 10}, Case{{15, 20, 0}, 12}}) {
        SCOPED_TRACE("N " + std::to_string(tc.shape.N()) + ", row " + std::to_string(tc.row));
        HouseDocument doc = laidOut(tc.shape);
        tagEveryCell(doc.grid);
        // A caption and a correlation are set so that a row command which wrongly touches data of
        // the technical requirements is noticed.
        doc.headerCaptions[3] = "T2";
        doc.markers[0] = Correlation::Positive;
        // Copied after the tags and marks are in place, as the reference for everything that must
        // survive.
        const HouseDocument before = doc;
        const int R = tc.shape.R();

        run(doc, ShapeCommand::ClearRow, tc.row, 0);
        EXPECT_EQ(doc.shape, before.shape);
        EXPECT_EQ(doc.headerCaptions, before.headerCaptions);
        EXPECT_EQ(doc.markers, before.markers);
        const Differences structure = structureDifferences(doc.grid, before.grid);
        EXPECT_TRUE(structure.empty()) << structure.report();
        // Clearing stops at column R + 9, where the last merged cell starts; the two columns it
        // covers keep their tags. Ratio and sales point become "1", since a cleared row stays in
        // use, unlike the "1.0" an inserted row gets as sales point.
        const Differences texts = textDifferences(doc.grid, [&](int r, int c) {
            if (r != tc.row || c > R + 9) return before.grid.text(r, c);
            return std::string(c == R || c == R + 4 ? "1" : "");
        });
        EXPECT_TRUE(texts.empty()) << texts.report();
    }
}

TEST(ClearColumn, EmptiesTheColumnItsNameAndItsCorrelations) {
    struct Case {
        DocumentShape shape;
        int j;
    };
    // First, middle and last requirement, and the last one at the maximum of 20.
    for (const Case& tc :
         {Case{{5, 5, 0}, 1}, Case{{5, 5, 0}, 3}, Case{{5, 5, 0}, 5}, Case{{4, 20, 1}, 20}}) {
        SCOPED_TRACE("M " + std::to_string(tc.shape.M()) + ", j " + std::to_string(tc.j));
        HouseDocument doc = laidOut(tc.shape);
        tagEveryCell(doc.grid);
        for (int t = 1; t <= tc.shape.M(); ++t)
            doc.headerCaptions[static_cast<size_t>(t + 1)] = numbered("T", t);
        // Every pair gets a mark, so that one cleared too many shows up just as one left behind
        // does.
        std::fill(doc.markers.begin(), doc.markers.end(), Correlation::Negative);
        const HouseDocument before = doc;
        const int x = tc.shape.technicalColumn(tc.j);

        run(doc, ShapeCommand::ClearColumn, 1, x);
        EXPECT_EQ(doc.shape, before.shape);
        const Differences structure = structureDifferences(doc.grid, before.grid);
        EXPECT_TRUE(structure.empty()) << structure.report();
        // Only the visible column is emptied. The hidden ones on either side keep their tags, so
        // the expectation tests for x alone and not for the whole group.
        const Differences texts = textDifferences(doc.grid, [&](int r, int c) {
            return c == x ? std::string() : before.grid.text(r, c);
        });
        EXPECT_TRUE(texts.empty()) << texts.report();

        for (int label = 1; label <= headerLabelCount; ++label) {
            const auto i = static_cast<size_t>(label);
            // Requirement j has label j + 1, so clearing the third requirement blanks label 4 and
            // nothing else.
            EXPECT_EQ(doc.headerCaptions[i], label == tc.j + 1 ? "" : before.headerCaptions[i])
                << "label " << label;
        }
        const int M = tc.shape.M();
        // Visits each pair once, with p below q. For M = 5 and j = 3, four of the ten pairs lose
        // their mark: (1,3), (2,3), (3,4) and (3,5).
        for (int p = 1; p <= M; ++p) {
            for (int q = p + 1; q <= M; ++q) {
                const bool ofJ = p == tc.j || q == tc.j;
                // markerIndex counts from 1 while the list starts at 0, hence the subtraction.
                EXPECT_EQ(doc.markers[static_cast<size_t>(markerIndex(p, q, M) - 1)],
                          ofJ ? Correlation::None : Correlation::Negative)
                    << "pair (" << p << "," << q << ")";
            }
        }
    }
}

}  // namespace
}  // namespace kuv

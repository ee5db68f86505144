/*
 * Fills 6 × 6 grids with texts and sizes derived from their indices, applies one operation and
 * compares what each position then holds, so that a row or column is recognised by its contents
 * after a move. Behaviour shared by rows and columns is written once in terms of lines and run for
 * both axes through a parameterised fixture built on the plain one. The table-driven merge cases
 * reuse the fixture's grid and refill it before each entry, so that no edit carries over. The last
 * part checks on small grids of its own which observer hears of a change after copying and
 * assigning.
 */
#include "core/matrix/matrix_grid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "geometry_printers.h"

namespace kuv {
namespace {

// Differs from white, which is what an unpainted cell is expected to report.
constexpr Color kPainted = rgb(0x12, 0x34, 0x56);
constexpr int kSize = 6;

// Row first: cell (2, 3) gives "2,3". It serves both as a cell's initial text and as its label in
// failure messages.
std::string cellName(int row, int column) {
    return std::to_string(row) + "," + std::to_string(column);
}

// A 6 × 6 grid in which every cell, row height and column width can be told apart after a move.
class MatrixGridTest : public ::testing::Test {
protected:
    void SetUp() override { fill(grid); }
    // fill() sets only counts, sizes and texts, so the reset is what removes the merges and
    // formats of the case before.
    void refill() {
        grid.reset();
        fill(grid);
    }

    static void fill(MatrixGrid& g) {
        // The counts come first, because a text set outside the grid is dropped.
        g.setRowCount(kSize);
        g.setColumnCount(kSize);
        // One index serves both axes because the grid is square. Heights run from 10 to 15 and
        // widths from 20 to 25, so a height can never pass for a width.
        for (int i = 0; i < kSize; ++i) {
            g.setRowHeight(i, 10 + i);
            g.setColumnWidth(i, 20 + i);
            for (int c = 0; c < kSize; ++c) g.setText(i, c, cellName(i, c));
        }
    }

    MatrixGrid grid;
};

// ---- ranges

struct RangeCase {
    const char* name;
    // First row, first column, last row, last column; both ends are inclusive.
    CellRange given;
    bool touchesGrid;
    CellRange affected;  // what the operation reaches when touchesGrid
};

// Only the last indices are clamped: with six rows, {4, 1, 99, 2} reaches rows 4 to 5. A range
// starting at row 6 is not pulled back into the grid; it reaches nothing, like an inverted one.
const std::vector<RangeCase> kRangeCases = {
    {"inside the grid", {1, 2, 3, 4}, true, {1, 2, 3, 4}},
    {"last row beyond the grid", {4, 1, 99, 2}, true, {4, 1, 5, 2}},
    {"last column beyond the grid", {0, 3, 1, 99}, true, {0, 3, 1, 5}},
    {"both last indices beyond the grid", {3, 3, 40, 40}, true, {3, 3, 5, 5}},
    {"first row after last row", {3, 0, 2, 5}, false, {}},
    {"first column after last column", {0, 4, 5, 3}, false, {}},
    {"starts below the grid", {6, 0, 9, 5}, false, {}},
};

TEST_F(MatrixGridTest, RangeOperationsClampTheLastIndexAndIgnoreInvertedRanges) {
    for (const auto& tc : kRangeCases) {
        SCOPED_TRACE(tc.name);
        // One grid per operation, so that each result is compared with an otherwise untouched
        // fill.
        MatrixGrid painted, cleared, merged;
        for (MatrixGrid* g : {&painted, &cleared, &merged}) fill(*g);

        painted.setBackground(tc.given, kPainted);
        cleared.clearTexts(tc.given);
        merged.merge(tc.given);

        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                // The flag is tested first, so the empty range of a case that touches nothing is
                // never consulted.
                const bool inside = tc.touchesGrid && tc.affected.contains(r, c);
                EXPECT_EQ(painted.background(r, c), inside ? kPainted : colors::white)
                    << "cell " << cellName(r, c);
                EXPECT_EQ(cleared.text(r, c), inside ? "" : cellName(r, c))
                    << "cell " << cellName(r, c);
            }
        }
        if (tc.touchesGrid) {
            // An assertion rather than an expectation, since front() on an empty list is
            // undefined.
            ASSERT_EQ(merged.merges().size(), 1u);
            EXPECT_EQ(merged.merges().front(), tc.affected);
        } else {
            EXPECT_TRUE(merged.merges().empty());
        }
    }
}

TEST_F(MatrixGridTest, CellsOutsideTheGridReadAsEmptyDefaults) {
    // Row kSize is the first one past the end. The write is dropped without an error, and the read
    // below gives an empty string.
    grid.setText(kSize, 0, "lost");
    EXPECT_EQ(grid.text(kSize, 0), "");
    EXPECT_EQ(grid.text(0, -1), "");
    EXPECT_EQ(grid.background(0, kSize), colors::white);
    EXPECT_FALSE(grid.isReadOnly(-1, 0));
    EXPECT_EQ(grid.rowHeight(kSize), 0);
    EXPECT_EQ(grid.columnWidth(kSize), 0);
}

// ---- merges

TEST_F(MatrixGridTest, MergeAtFindsTheRangeFromEveryCellInsideIt) {
    // Two rows by three columns, so that swapped indices would show: (1, 3) lies inside and (3, 1)
    // outside.
    const CellRange range{1, 1, 2, 3};
    grid.merge(range);
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const auto found = grid.mergeAt(r, c);
            if (range.contains(r, c)) {
                // Stops the test before an empty optional is dereferenced.
                ASSERT_TRUE(found.has_value()) << "cell " << cellName(r, c);
                EXPECT_EQ(*found, range);
            } else {
                EXPECT_FALSE(found.has_value()) << "cell " << cellName(r, c);
            }
        }
    }
}

TEST_F(MatrixGridTest, NewMergeReplacesEveryMergeItOverlapsAndKeepsTheOthers) {
    grid.merge({0, 0, 1, 1});  // shares only cell (1, 1) with the new merge
    grid.merge({3, 3, 4, 4});  // shares only cell (3, 3)
    grid.merge({4, 0, 5, 1});  // touches nothing
    grid.merge({0, 2, 0, 5});  // row 0 lies above the new merge

    const CellRange replacing{1, 1, 3, 3};
    grid.merge(replacing);

    // Four merges, less the two overlapped, plus the new one.
    ASSERT_EQ(grid.merges().size(), 3u);
    EXPECT_EQ(grid.mergeAt(1, 1), replacing);
    EXPECT_EQ(grid.mergeAt(3, 3), replacing);
    // An overlapped merge goes as a whole and is not trimmed: (0, 0) and (4, 4) lie outside the
    // new range but are no longer merged.
    EXPECT_FALSE(grid.mergeAt(0, 0).has_value());
    EXPECT_FALSE(grid.mergeAt(4, 4).has_value());
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(grid.mergeAt(5, 0), (CellRange{4, 0, 5, 1}));
    EXPECT_EQ(grid.mergeAt(0, 5), (CellRange{0, 2, 0, 5}));
}

TEST_F(MatrixGridTest, InvertedMergeLeavesExistingMergesAlone) {
    grid.merge({1, 1, 2, 2});
    // Had the inverted range removed the merge at its corners, mergeAt(2, 2) would come back
    // empty.
    grid.merge({2, 2, 1, 1});
    EXPECT_EQ(grid.mergeAt(2, 2), (CellRange{1, 1, 2, 2}));
}

// ---- inserting and deleting rows and columns

// The same behaviour holds along both axes; a "line" is a row or a column, and "across" is the
// index in the other direction.
enum class Axis { Rows, Columns };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Axis.
void PrintTo(Axis axis, std::ostream* os) { *os << (axis == Axis::Rows ? "rows" : "columns"); }

// The inherited SetUp() still fills the grid before each test. The helpers ask GetParam() for the
// axis, so they work only inside a TEST_P.
class MatrixGridLineTest : public MatrixGridTest, public ::testing::WithParamInterface<Axis> {
protected:
    bool rows() const { return GetParam() == Axis::Rows; }

    // The new line takes the index given and the old one moves on; an index equal to lineCount()
    // appends.
    void insertLine(int before) { rows() ? grid.insertRow(before) : grid.insertColumn(before); }
    void deleteLine(int line) { rows() ? grid.deleteRow(line) : grid.deleteColumn(line); }
    int lineCount() const { return rows() ? grid.rowCount() : grid.columnCount(); }
    int lineSize(int line) const { return rows() ? grid.rowHeight(line) : grid.columnWidth(line); }
    // Repeats the 10 + i and 20 + i of fill(); the two must change together.
    int originalSize(int line) const { return (rows() ? 10 : 20) + line; }

    const std::string& textAt(int line, int across) const {
        return rows() ? grid.text(line, across) : grid.text(across, line);
    }
    const CellFormat& formatAt(int line, int across) const {
        return rows() ? grid.format(line, across) : grid.format(across, line);
    }
    std::string originalText(int line, int across) const {
        return rows() ? cellName(line, across) : cellName(across, line);
    }
    // Lines first..last, and across0..across1 in the other direction.
    CellRange span(int first, int last, int across0, int across1) const {
        // span(3, 4, 1, 2) is {3, 1, 4, 2} for rows and {1, 3, 2, 4} for columns.
        return rows() ? CellRange{first, across0, last, across1}
                      : CellRange{across0, first, across1, last};
    }
    int cursorLine() const { return rows() ? grid.cursorRow() : grid.cursorColumn(); }

    // Marks two separate attributes, so that a move carrying only one of them is noticed.
    void paintLine(int line) {
        grid.setBackground(span(line, line, 0, kSize - 1), kPainted);
        grid.setReadOnly(span(line, line, 0, kSize - 1), true);
    }
    // Expects at line everything fill() gave to original. With rows, expectLineHolds(3, 2, true)
    // wants height 12, the texts "2,0" to "2,5", and paint and write protection on all six cells.
    void expectLineHolds(int line, int original, bool painted) {
        SCOPED_TRACE("line " + std::to_string(line));
        EXPECT_EQ(lineSize(line), originalSize(original));
        for (int a = 0; a < kSize; ++a) {
            EXPECT_EQ(textAt(line, a), originalText(original, a));
            EXPECT_EQ(formatAt(line, a).background, painted ? kPainted : colors::white);
            EXPECT_EQ(formatAt(line, a).readOnly, painted);
        }
    }
};

TEST_P(MatrixGridLineTest, InsertedLineIsEmptyAndPushesTextsFormatsAndSizesOn) {
    paintLine(2);
    insertLine(2);

    ASSERT_EQ(lineCount(), kSize + 1);
    expectLineHolds(1, 1, false);
    for (int a = 0; a < kSize; ++a) {
        EXPECT_EQ(textAt(2, a), "");
        EXPECT_EQ(formatAt(2, a).background, colors::white);
        EXPECT_FALSE(formatAt(2, a).readOnly);
    }
    expectLineHolds(3, 2, true);
    expectLineHolds(6, 5, false);
}

TEST_P(MatrixGridLineTest, InsertAfterTheLastLineAppends) {
    // kSize is a valid place to insert, though not a valid line to delete.
    insertLine(kSize);
    ASSERT_EQ(lineCount(), kSize + 1);
    expectLineHolds(kSize - 1, kSize - 1, false);
    EXPECT_EQ(textAt(kSize, 0), "");
}

TEST_P(MatrixGridLineTest, DeletedLineTakesItsTextsFormatsAndSizeWithIt) {
    paintLine(3);
    deleteLine(2);

    ASSERT_EQ(lineCount(), kSize - 1);
    expectLineHolds(1, 1, false);
    expectLineHolds(2, 3, true);
    expectLineHolds(4, 5, false);
}

TEST_P(MatrixGridLineTest, LineIndicesOutsideTheGridChangeNothing) {
    insertLine(-1);
    // One past the append position, the smallest index too large for an insertion; for a deletion
    // that is kSize.
    insertLine(kSize + 1);
    deleteLine(-1);
    deleteLine(kSize);
    ASSERT_EQ(lineCount(), kSize);
    for (int line = 0; line < kSize; ++line) expectLineHolds(line, line, false);
}

TEST_P(MatrixGridLineTest, CursorStaysOnItsCell) {
    grid.setCursor(3, 3);
    insertLine(1);
    EXPECT_EQ(cursorLine(), 4);
    insertLine(5);
    EXPECT_EQ(cursorLine(), 4);
    deleteLine(0);
    EXPECT_EQ(cursorLine(), 3);
    // Deleting the cursor's own line at the end of the grid leaves it on the new last line.
    const int last = lineCount() - 1;
    // Two insertions and one deletion leave seven lines, so last is 6 and the cursor ends on 5.
    rows() ? grid.setCursor(last, 0) : grid.setCursor(0, last);
    deleteLine(last);
    EXPECT_EQ(cursorLine(), last - 1);
}

struct InsertMergeCase {
    const char* name;
    // The merge covers lines first to last inclusive; before is the index handed to insertLine().
    int first, last, before;
    int newFirst, newLast;
};

// An insertion at or before the first line shifts the merge, one after the first and up to the
// last line grows it by one, and one past the last line leaves it as it is.
const std::vector<InsertMergeCase> kInsertMergeCases = {
    {"above the merge", 3, 4, 2, 4, 5},          {"just before the first line", 2, 3, 2, 3, 4},
    {"inside the merge", 1, 3, 2, 1, 4},         {"before the last line", 1, 3, 3, 1, 4},
    {"just after the last line", 1, 3, 4, 1, 3}, {"below the merge", 0, 1, 5, 0, 1},
};

TEST_P(MatrixGridLineTest, InsertShiftsMergesBehindItAndGrowsMergesAcrossIt) {
    for (const auto& tc : kInsertMergeCases) {
        SCOPED_TRACE(tc.name);
        refill();
        grid.merge(span(tc.first, tc.last, 1, 2));
        insertLine(tc.before);
        ASSERT_EQ(grid.merges().size(), 1u);
        EXPECT_EQ(grid.merges().front(), span(tc.newFirst, tc.newLast, 1, 2));
    }
}

struct DeleteMergeCase {
    const char* name;
    // The extent across varies too, because whether a merge survives depends on its number of
    // cells, not of lines.
    int first, last, across0, across1, deleted;
    bool remains;
    // Not read when remains is false.
    int newFirst, newLast;
};

const std::vector<DeleteMergeCase> kDeleteMergeCases = {
    {"after the deleted line", 3, 4, 1, 2, 1, true, 2, 3},
    {"one line thick, right after the deleted line", 2, 2, 1, 2, 1, true, 1, 1},
    {"first line deleted", 1, 3, 1, 2, 1, true, 1, 2},
    {"middle line deleted", 1, 3, 1, 2, 2, true, 1, 2},
    {"last line deleted", 1, 3, 1, 2, 3, true, 1, 2},
    {"before the deleted line", 0, 1, 1, 2, 2, true, 0, 1},
    {"one line thick, still wide", 1, 2, 1, 2, 2, true, 1, 1},
    {"its only line deleted", 2, 2, 1, 2, 2, false, 0, 0},
    {"shrinks to a single cell", 2, 3, 4, 4, 3, false, 0, 0},
};

TEST_P(MatrixGridLineTest, DeleteShiftsAndShrinksMergesAndDropsThoseLeftWithOneCell) {
    for (const auto& tc : kDeleteMergeCases) {
        SCOPED_TRACE(tc.name);
        refill();
        grid.merge(span(tc.first, tc.last, tc.across0, tc.across1));
        deleteLine(tc.deleted);
        if (tc.remains) {
            ASSERT_EQ(grid.merges().size(), 1u);
            EXPECT_EQ(grid.merges().front(), span(tc.newFirst, tc.newLast, tc.across0, tc.across1));
        } else {
            EXPECT_TRUE(grid.merges().empty());
        }
    }
}

// Runs each TEST_P once per axis. The lambda supplies the end of the test's name, which GoogleTest
// requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(BothAxes, MatrixGridLineTest, ::testing::Values(Axis::Rows, Axis::Columns),
                         [](const ::testing::TestParamInfo<Axis>& info) {
                             return info.param == Axis::Rows ? "Rows" : "Columns";
                         });

// ---- reset

TEST_F(MatrixGridTest, ResetRemovesCellsMergesAndAttributes) {
    grid.merge({1, 1, 2, 2});
    grid.setBackground({0, 0, 5, 5}, kPainted);
    grid.reset();
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.columnCount(), 0);
    EXPECT_TRUE(grid.merges().empty());

    // Cells outside a grid read as defaults anyway, so the grid has to grow over (1, 1) again to
    // show that its old text, paint and merge are gone.
    grid.setRowCount(3);
    grid.setColumnCount(3);
    EXPECT_EQ(grid.text(1, 1), "");
    EXPECT_EQ(grid.background(1, 1), colors::white);
    EXPECT_FALSE(grid.mergeAt(1, 1).has_value());
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

// Counts calls by kind and ignores which range changed.
struct CountingObserver : GridObserver {
    int cells = 0, structure = 0;
    void cellsChanged(const CellRange&) override { ++cells; }
    void structureChanged() override { ++structure; }
};

// A scratch copy worked out beside the document (a preview, a check) is nobody's to announce;
// a grid given another's contents goes on telling its own observer.
TEST(MatrixGridObserver, ACopyIsUnobservedAndAnAssignedGridKeepsItsObserver) {
    MatrixGrid grid;
    grid.setRowCount(2);
    grid.setColumnCount(2);
    CountingObserver watching;
    // Attached after the sizes are set, so both counters are still zero when the copy is made.
    grid.setObserver(&watching);
    MatrixGrid copy = grid;
    copy.setText(0, 0, "scratch");
    copy.setRowCount(3);
    EXPECT_EQ(watching.cells + watching.structure, 0);

    MatrixGrid other;
    other.setRowCount(2);
    other.setColumnCount(2);
    grid = other;
    grid.setText(1, 1, "kept");
    // Only the setText() counts: the assignment itself must not call cellsChanged().
    EXPECT_EQ(watching.cells, 1);
    // The observer stays with the grid assigned to and does not spread to the source.
    other.setText(0, 0, "unwatched");
    EXPECT_EQ(watching.cells, 1);
}

}  // namespace
}  // namespace kuv

/*
 * Stores a grid of formatted text cells in one row-major vector, beside separate lists of row
 * heights, column widths and merged ranges. Edits to ranges go through clamp and forEach, which
 * report the touched cells to the observer. Changes to rows or columns must update the cells,
 * sizes, counts and merges together, and tell the observer only once these agree. Cells are found
 * through the current column count, so code that rebuilds the vector reads the old cells before
 * changing that count. Slices take lines out and put them back, but carry no merges.
 */
#include "core/matrix/matrix_grid.h"

#include <algorithm>

namespace kuv {

namespace {
// text() and format() return references, so they need lasting objects to refer to when the cell
// does not exist.
const std::string kEmpty;
const CellFormat kDefaultFormat;
}  // namespace

// Grid-wide colours, default sizes and the observer survive a reset; only the content, cursor and
// selection go.
void MatrixGrid::reset() {
    m_rows = 0;
    m_columns = 0;
    m_cells.clear();
    m_rowHeights.clear();
    m_columnWidths.clear();
    m_merges.clear();
    m_cursorRow = 0;
    m_cursorColumn = 0;
    m_selection = {};
    notifyStructure();
}

// Keeps the cells in the top left part common to both sizes. New cells start empty and new lines
// take the default height or width.
void MatrixGrid::resize(int rows, int columns) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    std::vector<Cell> cells(static_cast<size_t>(rows * columns));
    const int keepRows = std::min(rows, m_rows);
    const int keepColumns = std::min(columns, m_columns);
    // The target index uses the new column count while at() still uses the old one. Going from 3
    // to 5 columns moves cell (1, 2) from index 5 to 7, which is why m_columns is set after this
    // loop.
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepColumns; ++c)
            cells[static_cast<size_t>(r * columns + c)] = std::move(at(r, c));
    m_cells = std::move(cells);
    m_rowHeights.resize(static_cast<size_t>(rows), m_defaultRowHeight);
    m_columnWidths.resize(static_cast<size_t>(columns), m_defaultColumnWidth);
    m_rows = rows;
    m_columns = columns;
    // Merges that start outside the new grid go first; trimming them instead would leave a last
    // index before the first.
    std::erase_if(m_merges, [&](const CellRange& m) { return m.row0 >= rows || m.col0 >= columns; });
    for (auto& m : m_merges) {
        m.row1 = std::min(m.row1, rows - 1);
        m.col1 = std::min(m.col1, columns - 1);
    }
    // Trimming can leave one cell, which is no longer a merge: rows 2 to 5 of one column become
    // row 2 alone when the grid shrinks to 3 rows.
    std::erase_if(m_merges, [](const CellRange& m) { return m.row0 == m.row1 && m.col0 == m.col1; });
    notifyStructure();
}

void MatrixGrid::setRowCount(int rows) { resize(rows, m_columns); }
void MatrixGrid::setColumnCount(int columns) { resize(m_rows, columns); }

void MatrixGrid::setRowHeight(int row, int height) {
    if (row < 0 || row >= m_rows) return;
    // A negative height is stored as 0.
    m_rowHeights[static_cast<size_t>(row)] = std::max(height, 0);
    notifyStructure();
}

int MatrixGrid::rowHeight(int row) const {
    return row >= 0 && row < m_rows ? m_rowHeights[static_cast<size_t>(row)] : 0;
}

void MatrixGrid::setColumnWidth(int column, int width) {
    if (column < 0 || column >= m_columns) return;
    m_columnWidths[static_cast<size_t>(column)] = std::max(width, 0);
    notifyStructure();
}

int MatrixGrid::columnWidth(int column) const {
    return column >= 0 && column < m_columns ? m_columnWidths[static_cast<size_t>(column)] : 0;
}

void MatrixGrid::setText(int row, int column, std::string text) {
    if (!isValid(row, column)) return;
    at(row, column).text = std::move(text);
    if (m_observer) m_observer->cellsChanged({row, column, row, column});
}

// The reference points into the cell storage, so a caller must not hold it across an insertion or
// removal of lines.
const std::string& MatrixGrid::text(int row, int column) const {
    return isValid(row, column) ? at(row, column).text : kEmpty;
}

std::optional<CellRange> MatrixGrid::clamp(const CellRange& range) const {
    CellRange r{std::max(range.row0, 0), std::max(range.col0, 0), std::min(range.row1, m_rows - 1),
                std::min(range.col1, m_columns - 1)};
    // Nothing is left when the range lies wholly outside. In a 28-row grid, rows 2 to 99 become 2
    // to 27, but a range starting at row 28 yields nullopt.
    if (range.row0 > range.row1 || range.col0 > range.col1 || r.row0 > r.row1 || r.col0 > r.col1)
        return std::nullopt;
    return r;
}

// Applies fn to each cell of the clamped range and then sends one notice for the whole range, not
// one per cell. A range with no cells in the grid sends none.
template <typename Fn>
void MatrixGrid::forEach(const CellRange& range, Fn&& fn) {
    const auto r = clamp(range);
    if (!r) return;
    for (int row = r->row0; row <= r->row1; ++row)
        for (int c = r->col0; c <= r->col1; ++c) fn(at(row, c));
    if (m_observer) m_observer->cellsChanged(*r);
}

void MatrixGrid::clearTexts(const CellRange& range) {
    forEach(range, [](Cell& cell) { cell.text.clear(); });
}
void MatrixGrid::setFontFace(const CellRange& range, const std::string& face) {
    forEach(range, [&](Cell& cell) { cell.format.fontFace = face; });
}
void MatrixGrid::setFontSize(const CellRange& range, int points) {
    forEach(range, [&](Cell& cell) { cell.format.fontSize = points; });
}
void MatrixGrid::setBold(const CellRange& range, bool bold) {
    forEach(range, [&](Cell& cell) { cell.format.bold = bold; });
}
void MatrixGrid::setTextColor(const CellRange& range, Color color) {
    forEach(range, [&](Cell& cell) { cell.format.textColor = color; });
}
void MatrixGrid::setCentered(const CellRange& range) {
    forEach(range, [](Cell& cell) { cell.format.centered = true; });
}
void MatrixGrid::setBackground(const CellRange& range, Color color) {
    forEach(range, [&](Cell& cell) { cell.format.background = color; });
}
void MatrixGrid::setColors(const CellRange& range, Color background, Color text) {
    // Both colours are set in one pass, so the observer hears of one change instead of two.
    forEach(range, [&](Cell& cell) {
        cell.format.background = background;
        cell.format.textColor = text;
    });
}
void MatrixGrid::setReadOnly(const CellRange& range, bool readOnly) {
    forEach(range, [&](Cell& cell) { cell.format.readOnly = readOnly; });
}
void MatrixGrid::setWordWrap(const CellRange& range, bool wrap) {
    forEach(range, [&](Cell& cell) { cell.format.wordWrap = wrap; });
}

const CellFormat& MatrixGrid::format(int row, int column) const {
    return isValid(row, column) ? at(row, column).format : kDefaultFormat;
}
int MatrixGrid::fontSize(int row, int column) const {
    const int size = format(row, column).fontSize;
    // A size of 0 is looked up here at each call, so such cells follow a later change of the
    // default size.
    return size > 0 ? size : m_defaultFontSize;
}
Color MatrixGrid::background(int row, int column) const { return format(row, column).background; }
bool MatrixGrid::isReadOnly(int row, int column) const { return format(row, column).readOnly; }

// Only the list of merges changes; the texts and formats of the covered cells stay as they are.
void MatrixGrid::merge(const CellRange& range) {
    const auto r = clamp(range);
    if (!r) return;
    // A new merge replaces any merge it overlaps, as in a spreadsheet.
    std::erase_if(m_merges, [&](const CellRange& m) {
        // Two ranges are apart when one ends before the other begins, in rows or in columns;
        // anything else overlaps.
        return !(m.row1 < r->row0 || m.row0 > r->row1 || m.col1 < r->col0 || m.col0 > r->col1);
    });
    // A single cell is not stored, so merging one cell just removes the merge that covered it.
    if (r->row0 != r->row1 || r->col0 != r->col1) m_merges.push_back(*r);
    notifyStructure();
}

std::optional<CellRange> MatrixGrid::mergeAt(int row, int column) const {
    // Merges made by merge() do not overlap, so the first hit is the only one. After setMerges
    // that depends on the list it was given.
    for (const auto& m : m_merges)
        if (m.contains(row, column)) return m;
    return std::nullopt;
}

namespace {
// Moves one edge index of a merge for an insertion before `at`.
void shiftForInsert(int& first, int& last, int at) {
    if (first >= at) {
        ++first;
        ++last;
    } else if (last >= at) {
        ++last;  // the insertion falls inside the merge: it grows
    }
}

// Returns false when the merge vanishes with the deleted line.
bool shiftForDelete(int& first, int& last, int at) {
    if (first > at) {
        --first;
        --last;
    } else if (last >= at) {
        --last;
        if (last < first) return false;
    }
    return true;
}

bool isSingleCell(const CellRange& m) { return m.row0 == m.row1 && m.col0 == m.col1; }
}  // namespace

void MatrixGrid::insertRow(int before) {
    // A value equal to the row count is allowed and appends a row.
    if (before < 0 || before > m_rows) return;
    std::vector<Cell> row(static_cast<size_t>(m_columns));
    m_cells.insert(m_cells.begin() + static_cast<std::ptrdiff_t>(before * m_columns), row.begin(),
                   row.end());
    // The new row copies the height of the row it pushes down, or of the last row when appended.
    // Only an empty grid falls back to the default height.
    m_rowHeights.insert(m_rowHeights.begin() + before,
                        m_rows > 0 ? m_rowHeights[static_cast<size_t>(std::min(before, m_rows - 1))]
                                   : m_defaultRowHeight);
    ++m_rows;
    for (auto& m : m_merges) shiftForInsert(m.row0, m.row1, before);
    // m_rows has already grown, so m_rows - 1 is the old row count. The cursor stays with its row,
    // and in a grid that had no rows it stays at 0.
    if (m_cursorRow >= before && m_cursorRow < m_rows - 1) ++m_cursorRow;
    notifyStructure();
}

void MatrixGrid::deleteRow(int row) {
    if (row < 0 || row >= m_rows) return;
    auto first = m_cells.begin() + static_cast<std::ptrdiff_t>(row * m_columns);
    m_cells.erase(first, first + m_columns);
    m_rowHeights.erase(m_rowHeights.begin() + row);
    --m_rows;
    // A merge is dropped when all its lines are gone and also when it shrinks to one cell.
    std::erase_if(m_merges, [&](CellRange& m) {
        return !shiftForDelete(m.row0, m.row1, row) || isSingleCell(m);
    });
    // A cursor below the deleted row moves up with its content. One on the deleted row keeps its
    // index, and so lands on the following row or, at the end, on the new last one.
    m_cursorRow = std::clamp(m_cursorRow > row ? m_cursorRow - 1 : m_cursorRow, 0,
                             std::max(m_rows - 1, 0));
    notifyStructure();
}

void MatrixGrid::insertColumn(int before) {
    if (before < 0 || before > m_columns) return;
    // Every row gains a cell, so the vector is rebuilt in one pass instead of shifting the tail
    // once per row.
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(m_rows * (m_columns + 1)));
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            if (c == before) cells.emplace_back();
            cells.push_back(std::move(at(r, c)));
        }
        // The inner loop stops before m_columns, so an appended column has to be added after it.
        if (before == m_columns) cells.emplace_back();
    }
    m_cells = std::move(cells);
    // Unlike insertRow, which copies a neighbour's height, a new column takes the default width.
    m_columnWidths.insert(m_columnWidths.begin() + before, m_defaultColumnWidth);
    ++m_columns;
    for (auto& m : m_merges) shiftForInsert(m.col0, m.col1, before);
    if (m_cursorColumn >= before && m_cursorColumn < m_columns - 1) ++m_cursorColumn;
    notifyStructure();
}

void MatrixGrid::deleteColumn(int column) {
    if (column < 0 || column >= m_columns) return;
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(m_rows * (m_columns - 1)));
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            if (c != column) cells.push_back(std::move(at(r, c)));
    m_cells = std::move(cells);
    m_columnWidths.erase(m_columnWidths.begin() + column);
    --m_columns;
    std::erase_if(m_merges, [&](CellRange& m) {
        return !shiftForDelete(m.col0, m.col1, column) || isSingleCell(m);
    });
    m_cursorColumn = std::clamp(m_cursorColumn > column ? m_cursorColumn - 1 : m_cursorColumn, 0,
                                std::max(m_columns - 1, 0));
    notifyStructure();
}

GridSlice MatrixGrid::slice(bool rows, int first, int count) const {
    GridSlice slice{rows, first, 0, {}, {}};
    const int lines = rows ? m_rows : m_columns;
    // The returned slice has a count of 0, which insertSlice and removeSlice both ignore.
    if (first < 0 || first >= lines) return slice;
    // Asking for more lines than remain gives those that remain: 5 rows from row 26 of 28 give 2.
    slice.count = std::min(count, lines - first);
    if (rows) {
        for (int r = first; r < first + slice.count; ++r) {
            slice.sizes.push_back(m_rowHeights[static_cast<size_t>(r)]);
            for (int c = 0; c < m_columns; ++c) slice.cells.push_back(at(r, c));
        }
    } else {
        for (int c = first; c < first + slice.count; ++c)
            slice.sizes.push_back(m_columnWidths[static_cast<size_t>(c)]);
        // Column slices are also stored row by row, the order in which insertSlice reads them
        // back.
        for (int r = 0; r < m_rows; ++r)
            for (int c = first; c < first + slice.count; ++c) slice.cells.push_back(at(r, c));
    }
    return slice;
}

void MatrixGrid::insertSlice(const GridSlice& slice) {
    const int n = slice.count;
    const auto across = static_cast<size_t>(slice.rows ? m_columns : m_rows);
    // The slice must fit the grid across its lines: 2 rows taken from a 5-column grid hold 10
    // cells and are refused once the column count differs. A refused slice changes nothing and
    // sends no notice.
    if (n <= 0 || slice.first < 0 || slice.first > (slice.rows ? m_rows : m_columns) ||
        slice.cells.size() != across * static_cast<size_t>(n) ||
        slice.sizes.size() != static_cast<size_t>(n))
        return;
    if (slice.rows) {
        m_cells.insert(m_cells.begin() + static_cast<std::ptrdiff_t>(slice.first * m_columns),
                       slice.cells.begin(), slice.cells.end());
        m_rowHeights.insert(m_rowHeights.begin() + slice.first, slice.sizes.begin(),
                            slice.sizes.end());
        m_rows += n;
        // Merges move as if the lines came in one at a time. With two rows inserted at 4, a merge
        // on rows 3 to 5 grows to 3 to 6 and then to 3 to 7.
        for (int k = 0; k < n; ++k)
            for (auto& m : m_merges) shiftForInsert(m.row0, m.row1, slice.first + k);
    } else {
        std::vector<Cell> cells;
        cells.reserve(static_cast<size_t>(m_rows * (m_columns + n)));
        auto inserted = slice.cells.begin();
        for (int r = 0; r < m_rows; ++r) {
            // Runs one step past the last column so that a slice can also go in at the right edge;
            // the check before the move keeps at() inside the row.
            for (int c = 0; c <= m_columns; ++c) {
                if (c == slice.first)
                    for (int k = 0; k < n; ++k) cells.push_back(*inserted++);
                if (c < m_columns) cells.push_back(std::move(at(r, c)));
            }
        }
        m_cells = std::move(cells);
        m_columnWidths.insert(m_columnWidths.begin() + slice.first, slice.sizes.begin(),
                              slice.sizes.end());
        m_columns += n;
        for (int k = 0; k < n; ++k)
            for (auto& m : m_merges) shiftForInsert(m.col0, m.col1, slice.first + k);
    }
    // The cursor is only kept within the grid here; it does not follow its content as it does in
    // insertRow.
    m_cursorRow = std::clamp(m_cursorRow, 0, std::max(m_rows - 1, 0));
    m_cursorColumn = std::clamp(m_cursorColumn, 0, std::max(m_columns - 1, 0));
    notifyStructure();
}

// Only the direction, first line and count of the slice are used. The cells removed are those now
// in the grid, whatever the slice holds.
void MatrixGrid::removeSlice(const GridSlice& slice) {
    const int lines = slice.rows ? m_rows : m_columns;
    if (slice.first < 0 || slice.count <= 0 || slice.first + slice.count > lines) return;
    const int first = slice.first, n = slice.count;
    if (slice.rows) {
        auto begin = m_cells.begin() + static_cast<std::ptrdiff_t>(first * m_columns);
        m_cells.erase(begin, begin + static_cast<std::ptrdiff_t>(n * m_columns));
        m_rowHeights.erase(m_rowHeights.begin() + first, m_rowHeights.begin() + first + n);
        m_rows -= n;
        // The same index is deleted n times, because the following lines move up after each step.
        // Removing 2 rows at 4 takes a merge on rows 3 to 6 to 3 to 5 and then to 3 to 4.
        for (int k = 0; k < n; ++k)
            std::erase_if(m_merges, [&](CellRange& m) {
                return !shiftForDelete(m.row0, m.row1, first) || isSingleCell(m);
            });
    } else {
        std::vector<Cell> cells;
        cells.reserve(static_cast<size_t>(m_rows * (m_columns - n)));
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_columns; ++c)
                if (c < first || c >= first + n) cells.push_back(std::move(at(r, c)));
        m_cells = std::move(cells);
        m_columnWidths.erase(m_columnWidths.begin() + first, m_columnWidths.begin() + first + n);
        m_columns -= n;
        for (int k = 0; k < n; ++k)
            std::erase_if(m_merges, [&](CellRange& m) {
                return !shiftForDelete(m.col0, m.col1, first) || isSingleCell(m);
            });
    }
    m_cursorRow = std::clamp(m_cursorRow, 0, std::max(m_rows - 1, 0));
    m_cursorColumn = std::clamp(m_cursorColumn, 0, std::max(m_columns - 1, 0));
    notifyStructure();
}

void MatrixGrid::setFormat(int row, int column, const CellFormat& format) {
    if (!isValid(row, column)) return;
    at(row, column).format = format;
    if (m_observer) m_observer->cellsChanged({row, column, row, column});
}

void MatrixGrid::setMerges(std::vector<CellRange> merges) {
    // Taken over without clamping or an overlap check, so the list must fit the present size.
    // After removeSlice and insertSlice this is how a merge that vanished comes back, since
    // shifting can move or grow merges but not recreate them.
    m_merges = std::move(merges);
    notifyStructure();
}

void MatrixGrid::setCursor(int row, int column) {
    // An invalid position leaves the cursor where it was.
    if (!isValid(row, column)) return;
    m_cursorRow = row;
    m_cursorColumn = column;
}

// The methods above call this as their last step, so an observer that reads the grid from the
// callback finds counts, sizes and merges in agreement.
void MatrixGrid::notifyStructure() {
    if (m_observer) m_observer->structureChanged();
}

}  // namespace kuv

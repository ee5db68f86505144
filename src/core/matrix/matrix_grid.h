#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/presentation/color.h"

namespace kuv {

// Inclusive rectangle of cells: first row, first column, last row, last column.
struct CellRange {
    int row0 = 0;
    int col0 = 0;
    int row1 = 0;
    int col1 = 0;

    bool contains(int r, int c) const { return r >= row0 && r <= row1 && c >= col0 && c <= col1; }
    bool operator==(const CellRange&) const = default;
};

struct CellFormat {
    Color background = colors::white;
    Color textColor = colors::black;
    std::string fontFace;  // empty: the grid's default face
    int fontSize = 0;      // points; 0: the grid's default size
    bool bold = false;
    bool centered = false;  // the program only ever centres; other cells keep the default
    bool readOnly = false;
    bool wordWrap = false;
    bool operator==(const CellFormat&) const = default;
};

struct Cell {
    std::string text;
    CellFormat format;
};

// Whole rows or columns taken out of a grid with everything on them (texts, formats, sizes), so
// that they can be put back exactly as they were.
struct GridSlice {
    bool rows = true;
    int first = 0;
    int count = 0;
    std::vector<Cell> cells;  // row by row; a column slice holds `count` cells per grid row
    std::vector<int> sizes;   // the rows' heights or the columns' widths
};

// Receives notice of changes so that a view can repaint only what changed.
class GridObserver {
public:
    virtual ~GridObserver() = default;
    virtual void cellsChanged(const CellRange& range) = 0;
    virtual void structureChanged() = 0;  // rows, columns, sizes or merges
};

// The one grid that holds the whole House of Quality. Range operations take
// inclusive ranges; a range whose first index exceeds its last does nothing and
// a last index beyond the grid is clamped to the grid.
class MatrixGrid {
public:
    void setObserver(GridObserver* observer) { m_observer.observer = observer; }

    void reset();
    void setRowCount(int rows);
    void setColumnCount(int columns);
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }

    void setRowHeight(int row, int height);
    int rowHeight(int row) const;
    void setColumnWidth(int column, int width);
    int columnWidth(int column) const;

    void setText(int row, int column, std::string text);
    const std::string& text(int row, int column) const;
    void clearTexts(const CellRange& range);

    void setFontFace(const CellRange& range, const std::string& face);
    void setFontSize(const CellRange& range, int points);
    void setBold(const CellRange& range, bool bold);
    void setTextColor(const CellRange& range, Color color);
    void setCentered(const CellRange& range);
    void setBackground(const CellRange& range, Color color);
    void setColors(const CellRange& range, Color background, Color text);
    void setReadOnly(const CellRange& range, bool readOnly);
    void setWordWrap(const CellRange& range, bool wrap);

    int fontSize(int row, int column) const;
    Color background(int row, int column) const;
    bool isReadOnly(int row, int column) const;
    const CellFormat& format(int row, int column) const;
    void setFormat(int row, int column, const CellFormat& format);
    bool isValid(int row, int column) const {
        return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
    }

    void merge(const CellRange& range);
    // Puts back merges kept from before a change: the merges are exactly these afterwards.
    void setMerges(std::vector<CellRange> merges);
    const std::vector<CellRange>& merges() const { return m_merges; }
    std::optional<CellRange> mergeAt(int row, int column) const;

    void insertRow(int before);
    void deleteRow(int row);
    void insertColumn(int before);
    void deleteColumn(int column);
    // A copy of `count` rows or columns from `first`.
    GridSlice slice(bool rows, int first, int count) const;
    // Inserts the slice's lines before its first line, as they were when it was taken; merges
    // move as with insertRow and insertColumn.
    void insertSlice(const GridSlice& slice);
    // Removes the lines the slice covers.
    void removeSlice(const GridSlice& slice);

    int cursorRow() const { return m_cursorRow; }
    int cursorColumn() const { return m_cursorColumn; }
    void setCursor(int row, int column);
    void selectRange(const CellRange& range) { m_selection = range; }
    const CellRange& selection() const { return m_selection; }

    // Grid-wide settings.
    Color gridLineColor() const { return m_gridLineColor; }
    void setGridLineColor(Color c) { m_gridLineColor = c; }
    Color outsideBackground() const { return m_outsideBackground; }
    void setOutsideBackground(Color c) { m_outsideBackground = c; }
    Color focusTextColor() const { return m_focusTextColor; }
    void setFocusTextColor(Color c) { m_focusTextColor = c; }
    int defaultFontSize() const { return m_defaultFontSize; }
    void setDefaultFontSize(int points) { m_defaultFontSize = points; }

private:
    std::optional<CellRange> clamp(const CellRange& range) const;
    template <typename Fn>
    void forEach(const CellRange& range, Fn&& fn);
    Cell& at(int row, int column) { return m_cells[static_cast<size_t>(row * m_columns + column)]; }
    const Cell& at(int row, int column) const {
        return m_cells[static_cast<size_t>(row * m_columns + column)];
    }
    void resize(int rows, int columns);
    void notifyStructure();

    int m_rows = 0;
    int m_columns = 0;
    std::vector<Cell> m_cells;
    std::vector<int> m_rowHeights;
    std::vector<int> m_columnWidths;
    std::vector<CellRange> m_merges;
    int m_cursorRow = 0;
    int m_cursorColumn = 0;
    CellRange m_selection{};
    Color m_gridLineColor = rgb(0xC0, 0xC0, 0xC0);
    Color m_outsideBackground = colors::white;
    Color m_focusTextColor = colors::black;
    int m_defaultFontSize = 9;
    int m_defaultRowHeight = 17;
    int m_defaultColumnWidth = 64;
    // An observer watches one grid object: a copy (a scratch document worked out beside the
    // real one) starts unobserved, and a grid given another's contents keeps its own observer.
    // Otherwise every change to a scratch copy would be announced as a change to the document,
    // and a view would, for one, put the document's text back into the editor being typed in.
    struct ObserverLink {
        GridObserver* observer = nullptr;
        ObserverLink() = default;
        ObserverLink(const ObserverLink&) noexcept {}
        ObserverLink& operator=(const ObserverLink&) noexcept { return *this; }
        GridObserver* operator->() const { return observer; }
        explicit operator bool() const { return observer != nullptr; }
    };
    ObserverLink m_observer;
};

}  // namespace kuv

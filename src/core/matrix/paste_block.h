#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/matrix/document_shape.h"
#include "core/matrix/matrix_grid.h"

namespace kuv {

// A block of cells as spreadsheets put it on the clipboard (LibreOffice, Excel, Gnumeric): lines
// of tab-separated fields, ended by LF or CR LF; a field in double quotes may hold tabs, line
// breaks and doubled quotes. The line break after the last line makes no empty row.
std::vector<std::vector<std::string>> clipboardBlock(std::string_view text);

// A block as clipboardBlock reads it back: fields separated by tabs, a line per row; a field with
// a tab, a line break or a double quote goes in double quotes.
std::string clipboardText(const std::vector<std::vector<std::string>>& block);

struct PasteTarget {
    int row = 0;
    int column = 0;
    std::string text;
};

// Where a pasted block goes: its first row onto the cursor's row from the cursor's cell on, its
// values onto the input cells in Tab's order (computed cells are passed over as Tab passes them);
// each further row onto the next row below of the same kind (customer requirements, rated roles)
// in which the cursor's column takes input. What the House has no cell for is counted.
struct PastePlan {
    std::vector<PasteTarget> targets;  // in the order the values are written and checked
    int leftOut = 0;                   // values that found no cell
};
PastePlan pastePlan(const DocumentShape& shape, int row, int column,
                    const std::vector<std::vector<std::string>>& block);

// The input cells inside `range`, in Tab's order, each to get `text`: what Delete on a selected
// block clears.
PastePlan blockPlan(const DocumentShape& shape, const CellRange& range, const std::string& text);

// The cells of `range` as a spreadsheet takes them from the clipboard: a line per row, the texts
// as they show separated by tabs; a merged cell counts once across (empty on the rows it covers
// below its first), and hidden columns not at all. A text with a tab, a line break or a double
// quote goes in double quotes.
std::string copiedBlock(const MatrixGrid& grid, const CellRange& range);

// The input cells of `range` alone, a line per row that has any, in Tab's order: what a paste
// of this program's own copy writes, so that a copied row pastes back into the same columns
// although its computed cells were copied too.
std::string copiedInputs(const DocumentShape& shape, const MatrixGrid& grid,
                         const CellRange& range);

}  // namespace kuv

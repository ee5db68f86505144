/*
 * Converts between tab-separated clipboard text and the cells of the matrix. clipboardBlock splits
 * text into rows of fields, and pastePlan assigns them to input cells as a list of targets without
 * touching a grid; blockPlan builds such a list for one text over a range. In the other direction
 * clipboardText, copiedInputs and copiedBlock write fields through appendField, whose quoting
 * clipboardBlock undoes.
 */
#include "core/matrix/paste_block.h"

#include <algorithm>

#include "core/matrix/input_cells.h"

namespace kuv {

// A double quote opens a quoted field only as its first character; later in a plain field it is
// ordinary text. Inside quotes, tabs and line breaks belong to the field. Text between a closing
// quote and the next separator is still appended, and an unclosed quote runs to the end of the
// text.
std::vector<std::vector<std::string>> clipboardBlock(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;      // inside a field that began with a double quote
    // Set by an opening quote as well, so an empty quoted field at the very end of the text still
    // counts.
    bool fieldStarted = false;
    const auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has an unspecified value, so it is emptied before the next field is
        // collected.
        field.clear();
        fieldStarted = false;
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == '\t') {
            endField();
        } else if (c == '\n' || c == '\r') {
            // Takes CR LF as one break, which would otherwise add an empty row after each line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // The last line needs no line break after it; an empty text is no block at all.
    if (fieldStarted || !field.empty() || !row.empty()) endRow();
    return rows;
}

namespace {

enum class RowKind { None, Directions, Names, Customers, Roles };

// None covers the header rows below the names and the rows between the last customer and the first
// rating row. The design target row, being the last row, counts as Roles.
RowKind kindOf(const DocumentShape& sh, int row) {
    if (row == 0) return RowKind::Directions;
    if (row == 1) return RowKind::Names;
    if (row >= DocumentShape::firstCustomerRow && row <= sh.customerRow(sh.N()))
        return RowKind::Customers;
    if (row >= sh.technicalRatingRow(1) && row <= sh.lastRow()) return RowKind::Roles;
    return RowKind::None;
}

}  // namespace

// Values fill consecutive input cells, stepping over computed columns; the binary searches need
// inputColumns in ascending order. Three rows of two values pasted at the last customer row, with
// two input cells free there, give two targets and add 4 to leftOut, because the next input row is
// of another kind.
PastePlan pastePlan(const DocumentShape& sh, int row, int column,
                    const std::vector<std::vector<std::string>>& block) {
    PastePlan plan;
    const RowKind kind = kindOf(sh, row);
    // The block's left edge: the cursor's cell, or past a computed one the next input cell.
    {
        const std::vector<int> inputs = inputColumns(sh, row);
        const auto first = std::lower_bound(inputs.begin(), inputs.end(), column);
        if (first != inputs.end()) column = *first;
    }
    int target = row;
    for (const std::vector<std::string>& values : block) {
        const std::vector<int> inputs = target >= 0 ? inputColumns(sh, target) : std::vector<int>{};
        auto cell = std::lower_bound(inputs.begin(), inputs.end(), column);
        for (const std::string& value : values) {
            if (target < 0 || cell == inputs.end()) {
                ++plan.leftOut;
                continue;
            }
            plan.targets.push_back({target, *cell++, value});
        }
        // The next row of the same kind that takes input in the cursor's column.
        const auto below = target >= 0 ? nextInputCell(sh, target, column, InputStep::Down)
                                        : std::nullopt;
        // Once -1, target stays -1, so the remaining values are only counted as left out.
        target = below && kindOf(sh, below->first) == kind ? below->first : -1;
    }
    return plan;
}

// Cells in the range that take no input are passed over without being counted in leftOut.
PastePlan blockPlan(const DocumentShape& shape, const CellRange& range, const std::string& text) {
    PastePlan plan;
    for (int r = range.row0; r <= range.row1; ++r)
        for (const int c : inputColumns(shape, r))
            if (range.contains(r, c)) plan.targets.push_back({r, c, text});
    return plan;
}

namespace {

// Quotes only where a separator or quote would be misread: 5" pipe becomes "5"" pipe", with the
// inner quote doubled.
void appendField(std::string& text, const std::string& field) {
    if (field.find_first_of("\t\r\n\"") == std::string::npos) {
        text += field;
        return;
    }
    text += '"';
    for (const char ch : field) {
        if (ch == '"') text += '"';
        text += ch;
    }
    text += '"';
}

}  // namespace

std::string clipboardText(const std::vector<std::vector<std::string>>& block) {
    std::string text;
    for (const std::vector<std::string>& row : block) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0) text += '\t';
            appendField(text, row[k]);
        }
        text += '\n';
    }
    return text;
}

// Computed columns leave no gap between fields, which matches how pastePlan fills neighbouring
// input cells. A row without input cells in the range adds no line.
std::string copiedInputs(const DocumentShape& shape, const MatrixGrid& grid,
                         const CellRange& range) {
    std::string text;
    for (int r = range.row0; r <= range.row1; ++r) {
        bool first = true;
        for (const int c : inputColumns(shape, r)) {
            if (!range.contains(r, c) || !grid.isValid(r, c)) continue;
            if (!first) text += '\t';
            first = false;
            appendField(text, grid.text(r, c));
        }
        if (!first) text += '\n';
    }
    return text;
}

// Columns of zero width are skipped, but each row of the range ends in a line break even if it
// gave no field. A range that begins inside a merged cell still gets that cell's text, read from
// its first column.
std::string copiedBlock(const MatrixGrid& grid, const CellRange& range) {
    std::string text;
    for (int r = range.row0; r <= range.row1; ++r) {
        bool first = true;
        for (int c = range.col0; c <= range.col1; ++c) {
            if (!grid.isValid(r, c) || grid.columnWidth(c) == 0) continue;
            const std::optional<CellRange> merged = grid.mergeAt(r, c);
            // A merged cell is one field across, at its first column in the block; on the rows
            // it covers below its first, an empty field keeps the columns in line.
            if (merged && merged->col0 != c && c != range.col0) continue;
            // An object that outlives the expression, so field can refer to an empty text as it
            // does to a cell's, without a copy.
            static const std::string none;
            const std::string& field = !merged              ? grid.text(r, c)
                                       : merged->row0 == r ? grid.text(r, merged->col0)
                                                           : none;
            if (!first) text += '\t';
            first = false;
            appendField(text, field);
        }
        text += '\n';
    }
    return text;
}

}  // namespace kuv

#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/matrix/house_document.h"
#include "core/matrix/layout_geometry.h"

namespace kuv {

// Labels 2..M+1 name the technical requirements, 22..24-s the rated competitors and the own
// company; only these are named by the user.
bool isNameLabel(const DocumentShape& shape, int label);

// The tip over a label: its caption, a prompt to name an unnamed requirement, or for the two
// halves of the evaluation caption the whole caption.
std::string headerLabelTip(const HouseDocument& doc, int label, bool isEnglish);

// Names a requirement or rated role: the caption and the header cell under the label take the
// text, and a rated role's name cell in the technical rating rows follows. Returns whether the
// name changed.
bool renameHeaderLabel(HouseDocument& doc, int label, const std::string& text);

// The names of the technical requirements and rated roles from their header cells, so that a
// header cell changed in the grid (an undone edit) shows in its label.
void refreshNameLabelsFromCells(HouseDocument& doc);

// A name kept in more than one place (a rated role's label, header cell and name cell in the
// technical rating rows; a technical requirement's label and header cell) follows the one cell
// that was written directly, as undo and redo do: otherwise the next recalculation would copy
// the old name back over the restored one.
void takeNameFromCell(HouseDocument& doc, int row, int column);

// The first column of the three-column group a label covers, and the visible column in it where
// a click on the label puts the cursor (row 1).
int headerGroupFirstColumn(const DocumentShape& shape, int label);
int headerCursorColumn(const DocumentShape& shape, int label);
// The name label that covers header cell (1, column), 0 when none does.
int nameLabelOverColumn(const DocumentShape& shape, int column);

// The eight one-pixel lines that outline the cursor's row and column group.
struct MarkLines {
    bool rowShown = false;
    std::array<Rect, 4> row{};  // top, bottom, left upright, right upright
    bool columnShown = false;
    std::array<Rect, 4> column{};  // left upright, right upright, top, bottom
};

// Where the lines stand before the cursor first moves.
MarkLines initialMarkLines(int u, int rowHeight, int gridTop);

// The column outline around the group starting at `firstColumn`, from the top of the grid to its
// bottom.
std::array<Rect, 4> columnMarkAround(const HouseDocument& doc, int firstColumn, int gridTop);

struct MarkOptions {
    bool wholeRow = true;
    bool wholeColumn = true;
};

// The lines for a cursor at (row, column), starting from the current ones.
MarkLines placeMarkLines(const HouseDocument& doc, int row, int column, MarkOptions options,
                         int gridTop, MarkLines current);

}  // namespace kuv

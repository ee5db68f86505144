/*
 * Keeps the names of technical requirements and rated roles equal in the places that store them,
 * and computes the thin outlines around the cursor. A name given to a label flows from the caption
 * into the grid; a grid cell written directly flows back into the caption and, for a rated role,
 * into its other cell. Both directions rely on label numbers and grid columns matching by fixed
 * arithmetic. The outline functions only return rectangles and leave the document unchanged.
 */
#include "core/matrix/header_labels.h"

#include "core/presentation/texts.h"

namespace kuv {

bool isNameLabel(const DocumentShape& sh, int label) {
    return (label >= 2 && label <= sh.M() + 1) || (label >= 22 && label <= 24 - sh.s());
}

std::string headerLabelTip(const HouseDocument& doc, int label, bool en) {
    const auto caption = [&](int n) -> const std::string& {
        return doc.headerCaptions[static_cast<size_t>(n)];
    };
    if (label >= 2 && label <= 24)
        return caption(label).empty() ? std::string(texts::labelTypeName.pick(en)) : caption(label);
    if (label == 30 || label == 31) return caption(30) + (en ? " " : "") + caption(31);
    return caption(label);
}

bool renameHeaderLabel(HouseDocument& doc, int label, const std::string& text) {
    const DocumentShape& sh = doc.shape;
    if (!isNameLabel(sh, label)) return false;
    std::string& caption = doc.headerCaptions[static_cast<size_t>(label)];
    // Compared before the assignment, because caption refers to the stored text itself. The cells
    // below are written even when the caption was already equal, which brings a differing cell
    // back in line.
    const bool changed = caption != text;
    caption = text;
    const int column = headerCursorColumn(sh, label);
    doc.grid.setText(1, column, text);
    // Role k is label - 21, so with N = 15 label 22 also writes column 0 of row 24. Technical
    // requirements have no such second cell.
    if (label >= 22) doc.grid.setText(sh.technicalRatingRow(label - 21), 0, text);
    return changed;
}

void refreshNameLabelsFromCells(HouseDocument& doc) {
    const DocumentShape& sh = doc.shape;
    for (int j = 1; j <= sh.M(); ++j)
        doc.headerCaptions[static_cast<size_t>(j + 1)] = doc.grid.text(1, sh.technicalColumn(j));
    for (int k = 1; k <= sh.namedRoleCount(); ++k)
        doc.headerCaptions[static_cast<size_t>(21 + k)] = doc.grid.text(1, sh.ratingColumn(k));
}

void takeNameFromCell(HouseDocument& doc, int row, int column) {
    const DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    if (!g.isValid(row, column)) return;
    const std::string& name = g.text(row, column);
    for (int j = 1; j <= sh.M(); ++j)
        if (row == 1 && column == sh.technicalColumn(j))
            doc.headerCaptions[static_cast<size_t>(j + 1)] = name;
    for (int k = 1; k <= sh.namedRoleCount(); ++k) {
        const bool header = row == 1 && column == sh.ratingColumn(k);
        const bool nameCell = column == 0 && row == sh.technicalRatingRow(k);
        if (!header && !nameCell) continue;
        // The source is itself one of the two cells written below, so the text is held apart from
        // the grid while they change.
        const std::string copy = name;
        doc.headerCaptions[static_cast<size_t>(21 + k)] = copy;
        g.setText(1, sh.ratingColumn(k), copy);
        g.setText(sh.technicalRatingRow(k), 0, copy);
    }
}

// The formula for labels up to 21 ignores M, so labels past M + 1 land on columns of other groups:
// with M = 15, labels 17 and 22 both give 65. Callers that need a real name label must check
// isNameLabel first.
int headerGroupFirstColumn(const DocumentShape& sh, int label) {
    if (label == 1) return 17;
    if (label <= 21) return 3 * (label - 1) + 17;
    if (label <= 24) return 3 * sh.M() + 3 * (label - 21) + 17;
    return sh.R() + 3 * (label - 26);  // 25..29: R-3, R, R+3, R+6, R+9
}

int headerCursorColumn(const DocumentShape& sh, int label) {
    return headerGroupFirstColumn(sh, label) + 1;
}

int nameLabelOverColumn(const DocumentShape& sh, int column) {
    // The isNameLabel test settles shared columns: with M = 15, column 66 matches labels 17 and 22
    // by arithmetic, but only 22 is a name label.
    for (int label = 2; label <= 24; ++label)
        if (isNameLabel(sh, label) && headerCursorColumn(sh, label) == column) return label;
    return 0;
}

// Both shown flags keep their default of false, so these positions stay hidden until
// placeMarkLines turns them on.
MarkLines initialMarkLines(int u, int rowHeight, int gridTop) {
    MarkLines m;
    const int width = defaultColumns * u;
    m.row = {Rect{gridLeft, gridTop, width - 1, 1},
             Rect{gridLeft, gridTop + rowHeight, width - 1, 1},
             Rect{2, gridTop + 1, 1, rowHeight + 1}, Rect{width, gridTop + 1, 1, rowHeight + 1}};
    const int height = defaultRows * rowHeight;
    m.column = {Rect{gridLeft, gridTop + 1, 1, height - 1},
                Rect{gridLeft + 3 * u, gridTop + 1, 1, height - 1},
                Rect{gridLeft, gridTop + 1, 3 * u + 1, 1},
                Rect{gridLeft, gridTop + height, 3 * u + 1, 1}};
    return m;
}

std::array<Rect, 4> columnMarkAround(const HouseDocument& doc, int g, int gridTop) {
    const int u = doc.unitWidth;
    const int left = gridLeft + g * u - 1;
    const int right = gridLeft + (g + 3) * u - 1;
    // Row 0's height stands for every row, which holds as long as all grid rows share one height.
    const int height = doc.grid.rowCount() * doc.grid.rowHeight(0);
    return {Rect{left, gridTop + 1, 1, height}, Rect{right, gridTop + 1, 1, height},
            Rect{left + 1, gridTop + 1, 3 * u + 1, 1},
            Rect{left + 1, gridTop + height, 3 * u + 1, 1}};
}

MarkLines placeMarkLines(const HouseDocument& doc, int r, int x, MarkOptions options, int gridTop,
                         MarkLines m) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;
    const int u = doc.unitWidth;

    // A negative row or column means there is no cursor cell, and the row outline is hidden with
    // its old position kept.
    m.rowShown = options.wholeRow && r >= 0 && x >= 0;
    if (m.rowShown) {
        const int h = g.rowHeight(r);
        const int last = g.rowHeight(g.rowCount() - 1);
        const int top = gridTop + r * h;
        // In the corner the outline covers rows 1 to 6 as one block, so its bottom edge lies at
        // the top of row 7 and its uprights span six rows.
        const bool corner = r == 1 && x == 0;
        const int bottom = corner ? gridTop + 7 * h : gridTop + (r + 1) * h;
        const int uprightHeight = corner ? 6 * last + 1 : last + 1;
        const int width = u * g.columnCount();
        m.row[0] = {m.row[0].x, top, width, 1};
        m.row[1] = {m.row[1].x, bottom, width, 1};
        m.row[2] = {m.row[2].x, top + 1, 1, uprightHeight};
        m.row[3] = {width, top + 1, 1, uprightHeight};
    }

    if (!options.wholeColumn) {
        m.columnShown = false;
    } else {
        const int M = sh.M(), B = sh.B(), R = sh.R();
        bool technical = false;
        for (int j = 1; j <= M && !technical; ++j) technical = x == sh.technicalColumn(j);
        if (x == DocumentShape::importanceColumn || technical ||
            (x >= 3 * M + 21 && x <= 3 * M + 41)) {
            // The cursor sits in the second column of a three-column group, so the group starts at
            // x - 1: column 21 gives the group from 20. For a column outside these ranges, the
            // outline stays where it was.
            m.column = columnMarkAround(doc, x - 1, gridTop);
            m.columnShown = true;
        }
        // The customer text column and the merged computed cells report their first column.
        for (int hidden : {0, B, B + 3, R, R + 3, R + 6, R + 9})
            if (x == hidden) m.columnShown = false;
        // These two rows hold computed values across the matrix, so neither outline is shown
        // there, whatever was decided above.
        if (r == sh.absoluteImportanceRow() || r == sh.relativeImportanceRow())
            m.rowShown = m.columnShown = false;
    }
    return m;
}

}  // namespace kuv

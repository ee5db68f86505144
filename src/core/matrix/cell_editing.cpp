/*
 * Decides what a grid cell is for from its row and column, and applies the Delete key and the
 * rules for typed text to it. The bounds are worked out from the shape's counts on each call, so
 * they move as requirements come and go. The tests, hints and colours only read; applyDeleteKey
 * alone writes to the document, and its outcome tells the caller what is left to do. Typed text
 * goes through cellTextAsKept first, and typedCellText then replaces at most one comma.
 */
#include "core/matrix/cell_editing.h"

#include <algorithm>
#include <vector>

#include "core/base/text_codec.h"
#include "core/matrix/input_cells.h"
#include "core/presentation/texts.h"

namespace kuv {

// The range shrinks by one row when s is 1: with N = 8 it is rows 17 to 19 for s = 0 and rows 17
// to 18 for s = 1.
bool isCompetitorNameCell(const DocumentShape& sh, int row, int column) {
    return column == 0 && row >= sh.N() + 9 && row <= sh.N() + 11 - sh.s();
}

bool isUnderFixedCaption(const DocumentShape& sh, int r, int c) {
    if (r < 1 || r > 6) return false;
    return (c >= 17 && c <= 19) || (c >= sh.R() - 3 && c <= sh.R() + 11);
}

std::optional<TextPair> cellHint(const DocumentShape& sh, int r, int c) {
    const int N = sh.N(), M = sh.M(), s = sh.s();
    const bool customerRow = r >= 7 && r <= N + 6;
    const bool technicalColumns = c >= 21 && c <= 3 * M + 18;
    // Later matches win, as the regions are tested one after another.
    std::optional<TextPair> hint;
    if (customerRow && c == DocumentShape::importanceColumn) hint = texts::hintImportance;
    if (customerRow && technicalColumns) hint = texts::hintRelationship;
    if (customerRow && c >= 3 * M + 21 && c <= 3 * (M - s) + 30) hint = texts::hintRating;
    if (customerRow && c == sh.salesPointColumn()) hint = texts::hintSalesPoint;
    if (r == 0 && c >= 20 && c <= 3 * M + 18) hint = texts::hintDirection;
    if (r >= N + 9 && r <= N + 12 && technicalColumns) hint = texts::hintRating;
    // With s = 0 both N + 9 and N + 10 are competitors and N + 11 is the own company. With s = 1
    // the two tests here meet on N + 9, and the own company moves up to N + 10.
    if (c == 0 && (r == N + 9 || r == N + 10 - s)) hint = texts::hintCompetitor;
    if (c == 0 && r == N + 11 - s) hint = texts::hintYourCompany;
    if (r == 1 && c == 0) hint = texts::hintCorner;
    // The names of the technical requirements and of the rated roles are typed on their cells.
    if (r == 1) {
        const std::vector<int> names = inputColumns(sh, 1);
        if (std::find(names.begin(), names.end(), c) != names.end()) hint = texts::hintName;
    }
    return hint;
}

Color focusTextColorFor(const HouseDocument& doc, int r, int c, const ThemeColors& theme,
                        Color current) {
    const DocumentShape& sh = doc.shape;
    const Color bg = doc.grid.background(r, c);
    Color color = current;
    const bool inMatrix = r >= 7 && r <= sh.N() + 6 && c >= 21 && c <= 3 * sh.M() + 18;
    if (inMatrix &&
        (bg == colors::strongScore || bg == colors::moderateScore || bg == colors::weakScore))
        color = colors::white;
    // Tested last, so the line colour wins even if the theme's background equals one of the score
    // colours.
    if (bg == colors::white || bg == theme.backgroundColor) color = theme.lineColor;
    return color;
}

DeleteOutcome applyDeleteKey(HouseDocument& doc, int r, int c) {
    MatrixGrid& g = doc.grid;
    const DocumentShape& sh = doc.shape;
    // The default outcome carries DeleteEffect::None. The validity test stands first so that no
    // cell outside the grid is asked for its state or text.
    if (!g.isValid(r, c) || g.isReadOnly(r, c)) return {};

    if (r == 1) {
        for (int j = 1; j <= sh.M(); ++j) {
            if (c != sh.technicalColumn(j)) continue;
            // The name is held both as a caption and as the cell's text, so both are emptied.
            // Requirement j has caption j + 1: the first one uses index 2.
            doc.headerCaptions[static_cast<size_t>(j + 1)].clear();
            g.setText(r, c, {});
            return {DeleteEffect::HeaderCleared, {}};
        }
        for (int k = 1; k <= sh.namedRoleCount(); ++k) {
            if (c != sh.ratingColumn(k)) continue;
            doc.headerCaptions[static_cast<size_t>(21 + k)].clear();
            g.setText(r, c, {});
            // A rated role's name also stands in column 0 of its technical rating row; left there,
            // it would disagree with the emptied header.
            g.setText(sh.technicalRatingRow(k), 0, {});
            return {DeleteEffect::HeaderCleared, {}};
        }
        return {DeleteEffect::MarkOnly, {}};
    }
    if (g.text(r, c).empty()) return {DeleteEffect::MarkOnly, {}};

    // The old text is copied into the outcome before setText overwrites it, as the caller needs it
    // to finish the edit.
    DeleteOutcome outcome{DeleteEffect::EditEnded, g.text(r, c)};
    // A sales point cell goes back to 1.0 instead of becoming empty.
    g.setText(r, c, c == sh.salesPointColumn() ? "1.0" : "");
    g.setBackground({r, c, r, c}, colors::white);
    return outcome;
}

std::string typedCellText(const DocumentShape& shape, int row, int column, std::string text) {
    text = cellTextAsKept(std::move(text));
    const bool customerRow = row >= shape.customerRow(1) && row <= shape.customerRow(shape.N());
    bool numberCell = false;
    if (customerRow) {
        numberCell = column == DocumentShape::importanceColumn ||
                     column == shape.salesPointColumn();
        for (int k = 1; k <= shape.ratingRoleCount(); ++k)
            numberCell = numberCell || column == shape.ratingColumn(k);
    } else {
        for (int k = 1; k <= shape.ratingRoleCount(); ++k)
            if (row == shape.technicalRatingRow(k))
                numberCell = column >= shape.technicalColumn(1) &&
                             column <= shape.technicalColumn(shape.M());
    }
    // Only the first comma is looked at, and digits rejects an empty range. So "7,5" becomes
    // "7.5", while ",5", "7,", "-7,5" and "1,2,3" stay as typed; in the last one the second comma
    // fails the digit test.
    const std::size_t comma = text.find(',');
    const auto digits = [&](std::size_t from, std::size_t to) {
        if (from >= to) return false;
        for (std::size_t i = from; i < to; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        return true;
    };
    if (numberCell && comma != std::string::npos && digits(0, comma) &&
        digits(comma + 1, text.size()))
        text[comma] = '.';
    return text;
}

std::string cellTextAsKept(std::string text) {
    // A character no document may hold goes (a pasted control character becomes a blank).
    std::string kept;
    // Steps by whole characters through length, which isXmlForbiddenAt works with: a forbidden
    // single byte becomes a blank, a longer forbidden sequence vanishes.
    for (std::size_t at = 0, length = 1; at < text.size(); at += length) {
        if (!isXmlForbiddenAt(text, at, length)) kept.append(text, at, length);
        else if (length == 1) kept += ' ';
    }
    text = std::move(kept);
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    // Trimming comes last so that blanks made from line breaks at the ends go too: "\r\n7" becomes
    // "7", while "a\r\nb" keeps two blanks in the middle.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && blank(text[first])) ++first;
    return text.substr(first);
}

}  // namespace kuv

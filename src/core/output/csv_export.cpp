#include "core/output/csv_export.h"

#include <algorithm>

#include "core/base/number_text.h"
#include "core/io/line_breaks.h"
#include "core/matrix/calculation_method.h"
#include "core/matrix/header_labels.h"

namespace kuv {

namespace {

// Puts `text` in the top-left cell of `range` and empties the rest of it.
void cover(std::vector<std::vector<std::string>>& cells, const CellRange& range, std::string text) {
    for (int r = range.row0; r <= range.row1; ++r)
        for (int c = range.col0; c <= range.col1; ++c)
            cells[static_cast<size_t>(r)][static_cast<size_t>(c)].clear();
    cells[static_cast<size_t>(range.row0)][static_cast<size_t>(range.col0)] = std::move(text);
}

// The cells of the grid itself, without what lies over it.
std::vector<std::vector<std::string>> gridTexts(const MatrixGrid& g) {
    const int rows = g.rowCount(), columns = g.columnCount();
    std::vector<std::vector<std::string>> cells(
        static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns)));
    // A cell inside a merged range never shows its own text; the range shows its top-left's.
    std::vector<char> merged(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0);
    for (const CellRange& m : g.merges()) {
        for (int r = m.row0; r <= m.row1 && r < rows; ++r)
            for (int c = m.col0; c <= m.col1 && c < columns; ++c)
                merged[static_cast<size_t>(r * columns + c)] = 1;
        if (g.isValid(m.row0, m.col0))
            cells[static_cast<size_t>(m.row0)][static_cast<size_t>(m.col0)] =
                bareLineFeeds(g.text(m.row0, m.col0));
    }
    for (int r = 0; r < rows; ++r) {
        if (g.rowHeight(r) <= 0) continue;
        for (int c = 0; c < columns; ++c)
            if (!merged[static_cast<size_t>(r * columns + c)] && g.columnWidth(c) > 0)
                cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = bareLineFeeds(g.text(r, c));
    }
    return cells;
}

}  // namespace

std::vector<std::vector<std::string>> shownCellTexts(const HouseDocument& doc, bool en) {
    const DocumentShape& sh = doc.shape;
    std::vector<std::vector<std::string>> cells = gridTexts(doc.grid);
    if (doc.grid.rowCount() != sh.rowCount() || doc.grid.columnCount() != sh.columnCount())
        return cells;  // not laid out for its shape: nothing lies over the grid yet

    const auto shown = [&doc](int label) { return doc.headerShown[static_cast<size_t>(label)]; };
    const auto caption = [&doc](int label) {
        return bareLineFeeds(doc.headerCaptions[static_cast<size_t>(label)]);
    };
    // Labels 1..29 cover the header band's three-column groups, rows 1 to 6.
    for (int label = 1; label <= 29; ++label) {
        if (!shown(label)) continue;
        const int first = headerGroupFirstColumn(sh, label);
        cover(cells, {1, first, 6, first + 2}, caption(label));
    }
    // Labels 30 and 31 split the evaluation caption over its block left of the rating rows.
    if (shown(30) || shown(31))
        cover(cells, {sh.technicalRatingRow(1), sh.B() + 3, sh.lastRow(), sh.B() + 6},
              bareLineFeeds(headerLabelTip(doc, 30, en)));
    cover(cells, {1, 0, 6, 0},
          bareLineFeeds(doc.cornerTechnicalCaption + "\n" + doc.cornerCorrelationCaption + "\n" +
                       doc.cornerCustomerCaption));
    return cells;
}

std::string spreadsheetSafeText(const std::string& text) {
    // "-2", "+3", "0.5": a spreadsheet reads these as the numbers they are.
    if (text.empty() || text == "+" || text == "-" || isPlainDecimal(text)) return text;
    switch (text[0]) {
        case '=':
        case '+':
        case '-':
        case '@':
        case '\t':
        case '\r': return "'" + text;
        default: return text;
    }
}

std::string csvField(const std::string& raw) {
    const std::string text = spreadsheetSafeText(raw);
    if (text.find_first_of("\",\r\n") == std::string::npos) return text;
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string documentCsv(const HouseDocument& doc, bool en) {
    std::string csv = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& row : shownCellTexts(doc, en)) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) csv += ',';
            csv += csvField(row[c]);
        }
        csv += "\r\n";
    }
    // The numbers came from a method other than the default: one record after the grid says
    // which, with as many fields as the others.
    if (!doc.method.isDefault()) {
        csv += csvField(methodDescription(doc.method, en));
        csv.append(static_cast<std::size_t>(std::max(0, doc.shape.columnCount() - 1)), ',');
        csv += "\r\n";
    }
    return csv;
}

}  // namespace kuv

/*
 * Colours the customer and technical requirements that lead or trail by computed weight, reading
 * the numbers back from the grid's texts. Each side is handled on its own: collect the values of
 * the named requirements, cut the sorted list to three, then recolour the whole side by comparison
 * with those three. The colours go into the grid and the document's header text colours, so the
 * weights must be calculated before marking.
 */
#include "core/calc/extreme_marking.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/base/number_text.h"

namespace kuv {

namespace {

// Both the sorted list and the later comparison read through here, so equal texts give equal
// floats and the exact match in isLeader works.
float value32(const MatrixGrid& g, int r, int c) {
    return static_cast<float>(leadingNumber(g.text(r, c)));
}

// The first three entries of the sorted list; fewer when the list is shorter.
std::vector<float> leaders(std::vector<float> list, MarkOrder order) {
    if (order == MarkOrder::Top)
        std::sort(list.begin(), list.end(), std::greater<float>());
    else
        std::sort(list.begin(), list.end());
    // Repeated values keep their places: 9, 9, 8, 7 is cut to 9, 9, 8 and gives three marks, while
    // 9, 8, 7, 7 is cut to 9, 8, 7 and gives four.
    if (list.size() > 3) list.resize(3);
    return list;
}

bool hasData(const std::vector<float>& list) {
    return std::any_of(list.begin(), list.end(), [](float v) { return v > 0; });
}

bool isLeader(const std::vector<float>& leaders, float v) {
    return std::find(leaders.begin(), leaders.end(), v) != leaders.end();
}

void colorCustomer(HouseDocument& doc, int i, bool marked, Color themeText) {
    const DocumentShape& sh = doc.shape;
    const int r = sh.customerRow(i);
    doc.grid.setTextColor({r, 0, r, 0}, marked ? markColor : colors::black);
    for (int c : {sh.absoluteWeightColumn(), sh.relativeWeightColumn()})
        doc.grid.setTextColor({r, c, r, c}, marked ? markColor : themeText);
}

void colorTechnical(HouseDocument& doc, int j, bool marked, Color themeText) {
    const DocumentShape& sh = doc.shape;
    const int c = sh.technicalColumn(j);
    doc.grid.setTextColor({sh.absoluteImportanceRow(), c, sh.relativeImportanceRow(), c},
                          marked ? markColor : themeText);
    // Label j sits in slot j + 1, so labels 1 to 20 use slots 2 to 21, the range clearMarks
    // resets.
    doc.headerTextColors[static_cast<size_t>(j + 1)] = marked ? markColor : colors::black;
}

}  // namespace

MarkedSides markExtremes(HouseDocument& doc, MarkOrder order, Color themeText) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;

    std::vector<float> customers, technicals;
    for (int i = 1; i <= sh.N(); ++i)
        if (!g.text(sh.customerRow(i), 0).empty())
            customers.push_back(value32(g, sh.customerRow(i), sh.absoluteWeightColumn()));
    for (int j = 1; j <= sh.M(); ++j)
        if (!g.text(1, sh.technicalColumn(j)).empty())
            technicals.push_back(value32(g, sh.absoluteImportanceRow(), sh.technicalColumn(j)));

    // An empty list counts as no data too, so a side without named requirements keeps its colours.
    MarkedSides sides{hasData(customers), hasData(technicals)};
    if (sides.customer) {
        const auto top = leaders(customers, order);
        // Runs over the whole side, so a row that is no longer among the leaders loses its red.
        for (int i = 1; i <= sh.N(); ++i)
            colorCustomer(doc, i,
                          isLeader(top, value32(g, sh.customerRow(i), sh.absoluteWeightColumn())),
                          themeText);
    }
    if (sides.technical) {
        const auto top = leaders(technicals, order);
        for (int j = 1; j <= sh.M(); ++j)
            colorTechnical(
                doc, j,
                isLeader(top, value32(g, sh.absoluteImportanceRow(), sh.technicalColumn(j))),
                themeText);
    }
    return sides;
}

void clearMarks(HouseDocument& doc, Color themeText) {
    const DocumentShape& sh = doc.shape;
    for (int i = 1; i <= sh.N(); ++i) colorCustomer(doc, i, false, themeText);
    for (int j = 1; j <= sh.M(); ++j) colorTechnical(doc, j, false, themeText);
    for (int label = 2; label <= 21; ++label)
        doc.headerTextColors[static_cast<size_t>(label)] = colors::black;
}

}  // namespace kuv

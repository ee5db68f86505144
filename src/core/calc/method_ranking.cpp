/*
 * Recalculates a copy of the House under another method and ranks the technical requirements by
 * the importances the copy's grid then holds, so the caller's document stays as it was.
 */
#include "core/calc/method_ranking.h"

#include "core/base/number_text.h"
#include "core/calc/recalculation.h"

namespace kuv {

std::vector<TechnicalStanding> technicalStandings(const HouseDocument& doc,
                                                  const CalculationMethod& method) {
    HouseDocument copy = doc;
    copy.method = method;
    if (!recalculate(copy, {}).completed) return {};
    const DocumentShape& sh = copy.shape;
    bool anyNamed = false;
    for (int j = 1; j <= sh.M(); ++j)
        anyNamed = anyNamed || !isBlankText(copy.headerCaptions[static_cast<size_t>(j + 1)]);
    std::vector<TechnicalStanding> standings;
    std::vector<double> importance;
    for (int j = 1; j <= sh.M(); ++j) {
        const std::string& name = copy.headerCaptions[static_cast<size_t>(j + 1)];
        // One named requirement is enough to drop the blank ones; entries keep their number j, so
        // the numbers in the result can have gaps.
        if (anyNamed && isBlankText(name)) continue;
        const int c = sh.technicalColumn(j);
        standings.push_back({j, name, copy.grid.text(sh.absoluteImportanceRow(), c),
                             copy.grid.text(sh.relativeImportanceRow(), c), 0});
        // Read back from the grid's text, so requirements whose shown figures agree share a rank:
        // 9, 7, 7, 4 rank 1, 2, 2, 4.
        importance.push_back(leadingNumber(standings.back().absolute));
    }
    // The rank is one more than the number of requirements shown as more important.
    for (size_t a = 0; a < standings.size(); ++a) {
        int above = 0;
        for (size_t b = 0; b < standings.size(); ++b)
            if (importance[b] > importance[a] + numberTolerance) ++above;
        standings[a].rank = above + 1;
    }
    return standings;
}

}  // namespace kuv

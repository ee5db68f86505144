/*
 * Tests how firmly the ranking of the technical requirements stands, in two separate ways.
 * analyseRobustness reads the grid once into RankingInputs, then ranks again for each single
 * change of an importance and compares the result with the present ranking. topThreeAcrossMethods
 * keeps the importances and varies the calculation method instead. The two verdict functions turn
 * the reports into sentences. The document passed in is not modified; where a full recalculation
 * is needed it runs on a copy.
 */
#include "core/calc/priority_robustness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/base/number_text.h"
#include "core/calc/method_ranking.h"
#include "core/calc/recalculation.h"
#include "core/presentation/deployment_texts.h"

namespace kuv {

namespace {

size_t at(int n) { return static_cast<size_t>(n); }

// The numbers of the House that decide the ranking.
struct RankingInputs {
    // Borrowed, not owned: the document must outlive these inputs.
    const HouseDocument* doc = nullptr;
    std::vector<int> technicals;              // the named ones, by number
    // Index 0 is customer requirement 1. Unnamed requirements are included, since their rows add
    // to the sums too; only namedCustomers leaves them out.
    std::vector<double> importance;           // per customer requirement, from 0
    std::vector<std::vector<double>> scores;  // [named technical][customer requirement]
    std::vector<int> namedCustomers;          // numbers from 1
};

// The order of `technicals` fixes the order of in.technicals and in.scores, so position t means
// the same requirement here, in the result of ranking() and in the report.
RankingInputs rankingInputs(const HouseDocument& doc, const std::vector<RankRange>& technicals) {
    const DocumentShape& sh = doc.shape;
    RankingInputs in;
    in.doc = &doc;
    for (const RankRange& t : technicals) in.technicals.push_back(t.technical);
    for (int i = 1; i <= sh.N(); ++i) {
        const int r = sh.customerRow(i);
        in.importance.push_back(leadingNumber(doc.grid.text(r, DocumentShape::importanceColumn)));
        if (!isBlankText(doc.grid.text(r, 0))) in.namedCustomers.push_back(i);
    }
    for (const RankRange& t : technicals) {
        std::vector<double>& column = in.scores.emplace_back();
        for (int i = 1; i <= sh.N(); ++i)
            column.push_back(
                leadingNumber(doc.grid.text(sh.customerRow(i), sh.technicalColumn(t.technical))));
    }
    return in;
}

// The rank of each named technical requirement (1 = most important) by its absolute importance
// as the recalculation writes it: summed in single precision and shown to one decimal.
std::vector<int> ranking(const RankingInputs& in, const std::vector<double>& importance) {
    // The comparison uses the number as displayed: sums of 54.01 and 54.04 both show as 54.0 and
    // count as a tie.
    std::vector<double> shown;
    if (in.doc->method.isDefault()) {
        for (const std::vector<double>& column : in.scores) {
            float sum = 0;
            for (size_t i = 0; i < column.size(); ++i) sum += importance[i] * column[i];
            shown.push_back(leadingNumber(fixedText(sum, 1)));
        }
    } else {
        // Another method: the House recalculated with these importances, as the window would.
        HouseDocument copy = *in.doc;
        const DocumentShape& sh = copy.shape;
        // A zero importance is not written, because the text "0.0" is refused by
        // importanceAccepted and would end the recalculation before any importance is computed.
        // The cell keeps the text it has.
        for (size_t i = 0; i < importance.size(); ++i)
            if (!isZero(importance[i]))
                copy.grid.setText(sh.customerRow(static_cast<int>(i) + 1),
                                  DocumentShape::importanceColumn, fixedText(importance[i], 1));
        recalculate(copy, {});
        for (const int j : in.technicals)
            shown.push_back(leadingNumber(
                copy.grid.text(sh.absoluteImportanceRow(), sh.technicalColumn(j))));
    }
    // The rank is 1 plus the number of requirements ahead, where an equal value at a lower
    // position counts as ahead. Shown values 12.0, 15.0, 12.0 give ranks 2, 1, 3, so no two
    // requirements share a rank.
    std::vector<int> rank(shown.size(), 1);
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = 0; b < shown.size(); ++b)
            if (shown[b] > shown[a] || (shown[b] == shown[a] && b < a)) ++rank[a];
    return rank;
}

// Marks membership only, so two rankings that merely swap places within the top three compare as
// equal.
std::vector<bool> topThree(const std::vector<int>& rank) {
    std::vector<bool> top;
    for (const int r : rank) top.push_back(r <= 3);
    return top;
}

// "1.0", "0.5", "0.25": one decimal at least, more where the spread has them.
std::string spreadText(double spread) {
    char buffer[32];
    // For 0.25 one decimal cannot reproduce the value, so the check below falls back to "%g" and
    // gives "0.25"; 1.0 passes the check and stays "1.0".
    std::snprintf(buffer, sizeof buffer, "%.1f", spread);
    if (std::fabs(leadingNumber(buffer) - spread) > 1e-9)
        std::snprintf(buffer, sizeof buffer, "%g", spread);
    return buffer;
}

// The pattern must contain "%s". The first one is cut out and replaced by hand, so the rest of the
// text is never read as a format.
std::string withSpread(TextPair pattern, double spread, bool isEnglish) {
    const std::string text(pattern.pick(isEnglish));
    const size_t mark = text.find("%s");
    return text.substr(0, mark) + spreadText(spread) + text.substr(mark + 2);
}

}  // namespace

bool isRobustnessSpread(double spread) {
    // The tolerance at both ends keeps a typed 0.1 or 10 from failing through binary rounding.
    return spread >= 0.1 - numberTolerance && spread <= 10 + numberTolerance;
}

RobustnessReport analyseRobustness(const HouseDocument& doc, double spread) {
    const DocumentShape& sh = doc.shape;
    RobustnessReport report;
    report.spread = spread;
    for (int j = 1; j <= sh.M(); ++j) {
        const std::string& name = doc.headerCaptions[at(j + 1)];
        if (!isBlankText(name)) report.technicals.push_back({j, name, 0, 0, 0, 0});
    }
    const RankingInputs in = rankingInputs(doc, report.technicals);
    const std::vector<int> now = ranking(in, in.importance);
    // One positive product of importance and score is enough to show that the order rests on more
    // than column position.
    for (const std::vector<double>& column : in.scores)
        for (size_t i = 0; i < column.size(); ++i)
            if (in.importance[i] * column[i] > 0) report.anyImportance = true;
    const std::vector<bool> topNow = topThree(now);
    // The present rank seeds both ends of the range, so bestRank <= rank <= worstRank holds even
    // when no change is tried.
    for (size_t t = 0; t < now.size(); ++t) {
        RankRange& range = report.technicals[t];
        range.rank = range.bestRank = range.worstRank = now[t];
    }
    for (const int customer : in.namedCustomers) {
        for (const int direction : {+1, -1}) {
            // A fresh copy for each change, so that exactly one importance differs from the
            // present state.
            std::vector<double> importance = in.importance;
            double& changed = importance[at(customer - 1)];
            // Kept within 0.1..10, and never moved the other way: a requirement without
            // importance is not raised by lowering it.
            const double moved = std::clamp(changed + direction * spread, 0.1, 10.0);
            changed = direction > 0 ? std::max(changed, moved) : std::min(changed, moved);
            const std::vector<int> rank = ranking(in, importance);
            // Counted even when the limits left the value where it was, so the total is twice the
            // number of named customer requirements.
            ++report.changes;
            for (size_t t = 0; t < rank.size(); ++t) {
                RankRange& range = report.technicals[t];
                range.bestRank = std::min(range.bestRank, rank[t]);
                range.worstRank = std::max(range.worstRank, rank[t]);
                if (rank[t] <= 3) ++range.topThreeCount;
            }
            // The raise is recorded before the lowering, customer by customer; robustnessVerdict
            // relies on this order to group the signs.
            if (topThree(rank) != topNow) report.topThreeChanges.push_back({customer, direction});
        }
    }
    return report;
}

MethodsReport topThreeAcrossMethods(const HouseDocument& doc) {
    MethodsReport report;
    for (const RelationshipScale& scale : namedScales) {
        for (const Normalisation normalise : allNormalisations) {
            const CalculationMethod method{scale, normalise, doc.method.roofStrength};
            std::vector<TechnicalStanding> standings = technicalStandings(doc, method);
            // Ties go by column order, as in the ranking above.
            std::stable_sort(standings.begin(), standings.end(),
                             [](const TechnicalStanding& a, const TechnicalStanding& b) {
                                 return a.rank < b.rank;
                             });
            MethodTopThree& top = report.methods.emplace_back();
            // With fewer than three standings the set is simply shorter.
            top.method = method;
            for (size_t k = 0; k < standings.size() && k < 3; ++k)
                top.topThree.push_back(standings[k].technical);
            // Sorted by number so that comparing two vectors compares the sets: 5, 2, 7 and 2, 7,
            // 5 both become 2, 5, 7.
            std::sort(top.topThree.begin(), top.topThree.end());
        }
    }
    return report;
}

bool MethodsReport::topThreeHolds() const {
    // front() is reached only inside the loop, so a report without methods counts as holding.
    for (const MethodTopThree& m : methods)
        if (m.topThree != methods.front().topThree) return false;
    return true;
}

std::string methodsVerdict(const MethodsReport& report, bool isEnglish) {
    if (report.topThreeHolds()) return std::string(texts::methodsHold.pick(isEnglish));
    std::string verdict(texts::methodsChange.pick(isEnglish));
    // At least two sets are found here, because a single one has already returned above.
    std::vector<std::vector<int>> distinct;
    for (const MethodTopThree& m : report.methods)
        if (std::find(distinct.begin(), distinct.end(), m.topThree) == distinct.end())
            distinct.push_back(m.topThree);
    verdict += std::to_string(distinct.size());
    return verdict + std::string(texts::methodsSets.pick(isEnglish));
}

// The order of the tests matters: with nothing to rank, nothing to change or no importance,
// topThreeChanges may be empty as well, and the verdict would wrongly say that the top three hold.
// `doc` must be the document that was analysed, since customer names are looked up by number.
std::string robustnessVerdict(const HouseDocument& doc, const RobustnessReport& report,
                              bool isEnglish) {
    if (report.technicals.empty())
        return std::string(texts::robustnessNoTechnicals.pick(isEnglish));
    if (report.changes == 0) return std::string(texts::robustnessNoCustomers.pick(isEnglish));
    if (!report.anyImportance)
        return std::string(texts::robustnessNoImportance.pick(isEnglish));
    if (report.topThreeHolds()) return withSpread(texts::robustnessHolds, report.spread, isEnglish);
    std::string verdict = withSpread(texts::robustnessDecidedBy, report.spread, isEnglish);
    const char* const separator = isEnglish ? ", " : "、";
    // Each customer opens a bracket that stays open until the next customer or the end, so a
    // second sign can join it: "Price (+, −), Weight (−)."
    for (size_t k = 0; k < report.topThreeChanges.size(); ++k) {
        const ImportanceChange& change = report.topThreeChanges[k];
        const bool sameCustomer =
            k > 0 && report.topThreeChanges[k - 1].customer == change.customer;
        const char* const sign = change.direction > 0 ? "+" : "−";
        if (sameCustomer) {
            verdict += isEnglish ? ", " : "，";
            verdict += sign;
            continue;
        }
        if (k > 0) verdict += isEnglish ? ")" : "）";
        if (k > 0) verdict += separator;
        std::string name = doc.grid.text(doc.shape.customerRow(change.customer), 0);
        // A name on several lines must fit into one sentence: "Easy\r\nto hold" becomes "Easy to
        // hold".
        std::replace(name.begin(), name.end(), '\n', ' ');
        std::erase(name, '\r');
        verdict += name + (isEnglish ? " (" : "（") + sign;
    }
    return verdict + (isEnglish ? ")." : "）。");
}

}  // namespace kuv

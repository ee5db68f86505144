/*
 * Builds the JSON values that describe a House and its last recalculation. calcResultsJson joins
 * the pieces: shape and method always, the computed lists only when the pass completed, and the
 * refusal, if there is one, in either case. Numbers are not calculated here; they are read as text
 * from the grid and typed by cellJson, so the recalculation that gave the outcome has to have
 * filled the same document first. No state is kept between calls.
 */
#include "core/output/results_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/base/number_text.h"
#include "core/presentation/texts.h"

namespace kuv {

std::string jsonText(const OrderedJson& json) {
    return json.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

OrderedJson shapeJson(const DocumentShape& shape) {
    return OrderedJson{{"customers", shape.N()},
                       {"technicals", shape.M()},
                       {"competitors", shape.competitorCount()}};
}

std::optional<Rejection> reportedRejection(const RecalcOutcome& outcome) {
    if (outcome.rejections.empty()) return std::nullopt;
    // A refusal that ends the pass is the last one recorded, while a completed pass may hold
    // several refused values, of which the first is reported.
    return outcome.completed ? outcome.rejections.front() : outcome.rejections.back();
}

OrderedJson cellJson(const std::string& text) {
    if (text.empty()) return nullptr;
    // Only plain decimals: "1e3", "inf" or "0x10" are texts the user typed, not numbers, and
    // "+3" is a text the window shows with its sign.
    const bool plain = text[0] != '+' && isPlainDecimal(text);
    const char* end = text.data() + text.size();
    if (plain && text.find('.') == std::string::npos) {
        long long whole = 0;
        const auto [at, error] = std::from_chars(text.data(), end, whole);
        // A run of digits too long for long long sets an error and falls through to the text: "12"
        // becomes 12, but "99999999999999999999" stays a string rather than a wrong number.
        if (error == std::errc() && at == end) return whole;
    } else if (plain) {
        double number = 0;
        const auto [at, error] = std::from_chars(text.data(), end, number);
        if (error == std::errc() && at == end && std::isfinite(number)) return number;
    }
    return text;
}

OrderedJson rejectionJson(const DocumentShape& shape, const RecalcOutcome& outcome,
                          bool isEnglish) {
    const std::optional<Rejection> r = reportedRejection(outcome);
    if (!r) return nullptr;
    const RejectedCell cell = rejectedCell(shape, r->row, r->column);
    OrderedJson out;
    // An empty region or a zero index means that the part does not apply; its key is then left
    // out, not written as null.
    if (!cell.region.empty()) out["region"] = cell.region;
    if (cell.customer) out["customer"] = cell.customer;
    if (cell.technical) out["technical"] = cell.technical;
    if (cell.role) out["role"] = cell.role;
    out["gridRow"] = r->row;
    out["gridColumn"] = r->column;
    out["message"] = std::string(r->message.pick(isEnglish));
    return out;
}

std::string shownRoleName(const std::string& name, NamedRole role, bool en) {
    if (!name.empty()) return name;
    switch (role) {
        case NamedRole::CompetitorA: return std::string(texts::hintCompetitor.pick(en)) + " A";
        case NamedRole::CompetitorB: return std::string(texts::hintCompetitor.pick(en)) + " B";
        // The own company leaves the switch and takes the return below, which needs no letter
        // after the hint.
        case NamedRole::OwnCompany: break;
    }
    return std::string(texts::hintYourCompany.pick(en));
}

OrderedJson ratedRoleNames(const HouseDocument& doc, bool en) {
    OrderedJson names = OrderedJson::array();
    const int named = doc.shape.namedRoleCount();
    for (int k = 1; k <= named; ++k) {
        // The own company is tested first because its place moves: with two named roles the order
        // is A, own company; with three it is A, B, own company.
        const NamedRole role = k == named ? NamedRole::OwnCompany
                               : k == 1   ? NamedRole::CompetitorA
                                          : NamedRole::CompetitorB;
        // Role names start at caption index 22 and technical names at index 2, as calcResultsJson
        // reads them.
        names.push_back(shownRoleName(doc.headerCaptions[static_cast<size_t>(21 + k)], role, en));
    }
    names.push_back(std::string(texts::ratedTarget.pick(en)));
    return names;
}

OrderedJson methodJson(const CalculationMethod& method) {
    // 9, not 9.0: the scale as it is written.
    const auto number = [](double v) {
        const double whole = std::round(v);
        // The bound of 1e15 keeps the cast within int64 range. A scale value of 1.5 is 0.5 from
        // its rounded 2 and stays a double.
        return std::abs(v - whole) < 1e-12 && std::abs(v) < 1e15
                   ? OrderedJson(static_cast<std::int64_t>(whole))
                   : OrderedJson(v);
    };
    return {{"scale", {number(method.scale[0]), number(method.scale[1]), number(method.scale[2])}},
            {"normalise", std::string(normalisationName(method.normalise))},
            {"roofStrength", method.roofStrength}};
}

OrderedJson calcResultsJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool en) {
    const DocumentShape& sh = doc.shape;
    const auto cell = [&doc](int r, int c) { return cellJson(doc.grid.text(r, c)); };
    OrderedJson out;
    out["shape"] = shapeJson(sh);
    out["method"] = methodJson(doc.method);
    if (!outcome.completed) {
        // The keys are still written, so a reader finds the same set of keys whether or not the
        // pass completed.
        for (const char* key : {"ratedRoles", "customers", "technicals", "customerSatisfaction",
                                "technicalEvaluation"})
            out[key] = nullptr;
    } else {
        // Each array is filled before it goes into `out`: adding a key may move the others.
        OrderedJson customers = OrderedJson::array();
        for (int i = 1; i <= sh.N(); ++i) {
            const int r = sh.customerRow(i);
            // The name bypasses cellJson, so a requirement called "12" remains a string.
            customers.push_back({{"name", doc.grid.text(r, 0)},
                                 {"importance", cell(r, DocumentShape::importanceColumn)},
                                 {"salesPoint", cell(r, sh.salesPointColumn())},
                                 {"improvementRatio", cell(r, sh.improvementRatioColumn())},
                                 {"absoluteWeight", cell(r, sh.absoluteWeightColumn())},
                                 {"relativeWeight", cell(r, sh.relativeWeightColumn())}});
        }
        OrderedJson technicals = OrderedJson::array();
        for (int j = 1; j <= sh.M(); ++j) {
            const int c = sh.technicalColumn(j);
            technicals.push_back({{"name", doc.headerCaptions[static_cast<size_t>(j + 1)]},
                                  {"absoluteImportance", cell(sh.absoluteImportanceRow(), c)},
                                  {"relativeImportance", cell(sh.relativeImportanceRow(), c)}});
        }
        OrderedJson satisfaction = OrderedJson::array(), evaluation = OrderedJson::array();
        // Both lists run over the same k as ratedRoleNames, so equal positions in the three arrays
        // belong to the same role.
        for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
            satisfaction.push_back(cell(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(k)));
            evaluation.push_back(cell(sh.technicalRatingRow(k), sh.evaluationIndexColumn()));
        }
        out["ratedRoles"] = ratedRoleNames(doc, en);
        out["customers"] = std::move(customers);
        out["technicals"] = std::move(technicals);
        out["customerSatisfaction"] = std::move(satisfaction);
        out["technicalEvaluation"] = std::move(evaluation);
    }
    out["rejected"] = rejectionJson(sh, outcome, en);
    return out;
}

}  // namespace kuv

#include "core/output/results_json.h"

#include <charconv>
#include <cmath>
#include <utility>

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
    return outcome.completed ? outcome.rejections.front() : outcome.rejections.back();
}

OrderedJson cellJson(const std::string& text) {
    if (text.empty()) return nullptr;
    // Only plain decimals: "1e3", "inf" or "0x10" are texts the user typed, not numbers.
    const bool plain = text.find_first_not_of("0123456789.-") == std::string::npos &&
                       text.find_first_of("0123456789") != std::string::npos;
    const char* end = text.data() + text.size();
    if (plain && text.find('.') == std::string::npos) {
        long long whole = 0;
        const auto [at, error] = std::from_chars(text.data(), end, whole);
        if (error == std::errc() && at == end) return whole;
    } else if (plain) {
        double number = 0;
        const auto [at, error] = std::from_chars(text.data(), end, number);
        if (error == std::errc() && at == end && std::isfinite(number)) return number;
    }
    return text;
}

RejectedCell rejectedCell(const DocumentShape& sh, int row, int column) {
    RejectedCell cell;
    for (int i = 1; i <= sh.N(); ++i)
        if (sh.customerRow(i) == row) cell.customer = i;
    for (int j = 1; j <= sh.M(); ++j)
        if (sh.technicalColumn(j) == column) cell.technical = j;
    for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
        if (cell.customer && sh.ratingColumn(k) == column) cell.role = k;
        if (cell.technical && sh.technicalRatingRow(k) == row) cell.role = k;
    }
    if (cell.customer && cell.technical) cell.region = "relationship";
    else if (cell.customer && column == DocumentShape::importanceColumn) cell.region = "importance";
    else if (cell.customer && column == sh.salesPointColumn()) cell.region = "salesPoint";
    else if (cell.customer && cell.role) cell.region = "customerRating";
    else if (cell.technical && row == 0) cell.region = "direction";
    else if (cell.technical && cell.role) cell.region = "technicalRating";
    // A cell no check of the recalculation refuses names its grid position only.
    if (cell.region.empty()) cell = {};
    if (cell.region != "customerRating" && cell.region != "technicalRating") cell.role = 0;
    if (cell.region == "customerRating" || cell.region == "importance" || cell.region == "salesPoint")
        cell.technical = 0;
    if (cell.region == "technicalRating" || cell.region == "direction") cell.customer = 0;
    return cell;
}

OrderedJson rejectionJson(const DocumentShape& shape, const RecalcOutcome& outcome,
                          bool isEnglish) {
    const std::optional<Rejection> r = reportedRejection(outcome);
    if (!r) return nullptr;
    const RejectedCell cell = rejectedCell(shape, r->row, r->column);
    OrderedJson out;
    if (!cell.region.empty()) out["region"] = cell.region;
    if (cell.customer) out["customer"] = cell.customer;
    if (cell.technical) out["technical"] = cell.technical;
    if (cell.role) out["role"] = cell.role;
    out["gridRow"] = r->row;
    out["gridColumn"] = r->column;
    out["message"] = std::string(r->message.pick(isEnglish));
    return out;
}

OrderedJson ratedRoleNames(const HouseDocument& doc, bool en) {
    OrderedJson names = OrderedJson::array();
    const int named = doc.shape.namedRoleCount();
    for (int k = 1; k <= named; ++k) {
        const std::string& caption = doc.headerCaptions[static_cast<size_t>(21 + k)];
        // An unnamed role goes by the hint its label shows.
        if (!caption.empty())
            names.push_back(caption);
        else if (k == named)
            names.push_back(std::string(texts::hintYourCompany.pick(en)));
        else
            names.push_back(std::string(texts::hintCompetitor.pick(en)) + (k == 1 ? " A" : " B"));
    }
    names.push_back(std::string(texts::ratedTarget.pick(en)));
    return names;
}

OrderedJson calcResultsJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool en) {
    const DocumentShape& sh = doc.shape;
    const auto cell = [&doc](int r, int c) { return cellJson(doc.grid.text(r, c)); };
    OrderedJson out;
    out["shape"] = shapeJson(sh);
    if (!outcome.completed) {
        for (const char* key : {"ratedRoles", "customers", "technicals", "customerSatisfaction",
                                "technicalEvaluation"})
            out[key] = nullptr;
    } else {
        // Each array is filled before it goes into `out`: adding a key may move the others.
        OrderedJson customers = OrderedJson::array();
        for (int i = 1; i <= sh.N(); ++i) {
            const int r = sh.customerRow(i);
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

#include "core/output/results_json.h"

#include <utility>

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

OrderedJson rejectionJson(const RecalcOutcome& outcome, bool isEnglish) {
    const std::optional<Rejection> r = reportedRejection(outcome);
    if (!r) return nullptr;
    return OrderedJson{{"row", r->row},
                       {"column", r->column},
                       {"message", std::string(r->message.pick(isEnglish))}};
}

OrderedJson calcResultsJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool en) {
    const DocumentShape& sh = doc.shape;
    const auto cell = [&doc](int r, int c) -> const std::string& { return doc.grid.text(r, c); };
    OrderedJson out;
    out["shape"] = shapeJson(sh);
    if (!outcome.completed) {
        for (const char* key :
             {"customers", "technicals", "customerSatisfaction", "technicalEvaluation"})
            out[key] = nullptr;
    } else {
        // Each array is filled before it goes into `out`: adding a key may move the others.
        OrderedJson customers = OrderedJson::array();
        for (int i = 1; i <= sh.N(); ++i) {
            const int r = sh.customerRow(i);
            customers.push_back({{"importance", cell(r, DocumentShape::importanceColumn)},
                                 {"salesPoint", cell(r, sh.salesPointColumn())},
                                 {"improvementRatio", cell(r, sh.improvementRatioColumn())},
                                 {"absoluteWeight", cell(r, sh.absoluteWeightColumn())},
                                 {"relativeWeight", cell(r, sh.relativeWeightColumn())}});
        }
        OrderedJson technicals = OrderedJson::array();
        for (int j = 1; j <= sh.M(); ++j) {
            const int c = sh.technicalColumn(j);
            technicals.push_back({{"absoluteImportance", cell(sh.absoluteImportanceRow(), c)},
                                  {"relativeImportance", cell(sh.relativeImportanceRow(), c)}});
        }
        OrderedJson satisfaction = OrderedJson::array(), evaluation = OrderedJson::array();
        for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
            satisfaction.push_back(cell(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(k)));
            evaluation.push_back(cell(sh.technicalRatingRow(k), sh.evaluationIndexColumn()));
        }
        out["customers"] = std::move(customers);
        out["technicals"] = std::move(technicals);
        out["customerSatisfaction"] = std::move(satisfaction);
        out["technicalEvaluation"] = std::move(evaluation);
    }
    out["rejected"] = rejectionJson(outcome, en);
    return out;
}

}  // namespace kuv

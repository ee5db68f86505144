/*
 * Writes the findings of the quick checks as a JSON list or as plain lines. Both forms keep the
 * order of the findings and pass each message through plainLines in the chosen language, so their
 * wording agrees.
 */
#include "cli/check_report.h"

#include "core/presentation/check_texts.h"

namespace kuv::cli {

Json checkReportJsonValue(const std::vector<QuickFinding>& findings, bool en) {
    // Made an array from the start, so that no findings give [] and not null.
    Json list = Json::array();
    for (const QuickFinding& f : findings) {
        // A pair goes under a plural key, a single requirement under a singular one: "customers":
        // [2, 5], but "customer": 3.
        Json item;
        item["check"] = f.check;
        // Requirements are named as everywhere else in the output: by kind and number.
        if (f.subject == FindingSubject::CustomerPair)
            item["customers"] = Json::array({f.first, f.second});
        else if (f.subject == FindingSubject::TechnicalPair)
            item["technicals"] = Json::array({f.first, f.second});
        else
            item[f.subject == FindingSubject::Customer ? "customer" : "technical"] = f.first;
        item["message"] = plainLines(f.message().pick(en));
        list.push_back(std::move(item));
    }
    return list;
}

std::string checkReportJson(const std::vector<QuickFinding>& findings, bool en) {
    return jsonText(checkReportJsonValue(findings, en));
}

std::string checkReportText(const std::vector<QuickFinding>& findings, bool en) {
    if (findings.empty()) return std::string(texts::checksNone.pick(en)) + "\n";
    std::string out;
    for (const QuickFinding& f : findings)
        out.append(plainLines(f.message().pick(en))).append("\n");
    return out;
}

}  // namespace kuv::cli

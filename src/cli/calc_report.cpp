#include "cli/calc_report.h"

#include <cstdio>
#include <sstream>

namespace kuv::cli {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

namespace {

struct Results {
    const HouseDocument& doc;
    const DocumentShape& sh;
    explicit Results(const HouseDocument& d) : doc(d), sh(d.shape) {}
    const std::string& cell(int r, int c) const { return doc.grid.text(r, c); }
};

std::string rejectionJson(const RecalcOutcome& outcome, bool en) {
    if (outcome.rejections.empty()) return "null";
    // The refusal that ended the pass, when there was one; otherwise the first refused sales point.
    const Rejection& r = outcome.completed ? outcome.rejections.front() : outcome.rejections.back();
    return "{\"row\": " + std::to_string(r.row) + ", \"column\": " + std::to_string(r.column) +
           ", \"message\": " + jsonString(std::string(r.message.pick(en))) + "}";
}

}  // namespace

std::string calcReportJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool en) {
    const Results res(doc);
    const DocumentShape& sh = res.sh;
    std::ostringstream out;
    out << "{\"shape\": {\"customers\": " << sh.N() << ", \"technicals\": " << sh.M()
        << ", \"competitors\": " << sh.competitorCount() << "},\n";
    if (!outcome.completed) {
        out << " \"customers\": null,\n \"technicals\": null,\n"
            << " \"customerSatisfaction\": null,\n \"technicalEvaluation\": null,\n";
    } else {
        out << " \"customers\": [";
        for (int i = 1; i <= sh.N(); ++i) {
            const int r = sh.customerRow(i);
            out << (i > 1 ? ",\n   " : "\n   ") << "{\"importance\": "
                << jsonString(res.cell(r, DocumentShape::importanceColumn))
                << ", \"salesPoint\": " << jsonString(res.cell(r, sh.salesPointColumn()))
                << ", \"improvementRatio\": "
                << jsonString(res.cell(r, sh.improvementRatioColumn()))
                << ", \"absoluteWeight\": " << jsonString(res.cell(r, sh.absoluteWeightColumn()))
                << ", \"relativeWeight\": " << jsonString(res.cell(r, sh.relativeWeightColumn()))
                << "}";
        }
        out << "],\n \"technicals\": [";
        for (int j = 1; j <= sh.M(); ++j) {
            const int c = sh.technicalColumn(j);
            out << (j > 1 ? ",\n   " : "\n   ") << "{\"absoluteImportance\": "
                << jsonString(res.cell(sh.absoluteImportanceRow(), c))
                << ", \"relativeImportance\": "
                << jsonString(res.cell(sh.relativeImportanceRow(), c)) << "}";
        }
        out << "],\n \"customerSatisfaction\": [";
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            out << (k > 1 ? ", " : "")
                << jsonString(res.cell(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(k)));
        out << "],\n \"technicalEvaluation\": [";
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            out << (k > 1 ? ", " : "")
                << jsonString(res.cell(sh.technicalRatingRow(k), sh.evaluationIndexColumn()));
        out << "],\n";
    }
    out << " \"rejected\": " << rejectionJson(outcome, en) << "}\n";
    return out.str();
}

std::string calcReportTable(const HouseDocument& doc, const RecalcOutcome& outcome, bool en) {
    const Results res(doc);
    const DocumentShape& sh = res.sh;
    std::ostringstream out;
    out << (en ? "Customer requirements: " : "客户需求：") << sh.N()
        << (en ? ", technical requirements: " : "，技术需求：") << sh.M()
        << (en ? ", competitors: " : "，竞争对手：") << sh.competitorCount() << "\n";
    for (const Rejection& r : outcome.rejections)
        out << (en ? "Refused cell " : "拒绝的单元格 ") << r.row << "/" << r.column << ": "
            << r.message.pick(en) << "\n";
    if (!outcome.completed) return out.str();

    char line[256];
    out << "\n#    importance  sales  ratio   abs.weight  rel.weight\n";
    for (int i = 1; i <= sh.N(); ++i) {
        const int r = sh.customerRow(i);
        std::snprintf(line, sizeof line, "%-4d %-11s %-6s %-7s %-11s %s\n", i,
                      res.cell(r, DocumentShape::importanceColumn).c_str(),
                      res.cell(r, sh.salesPointColumn()).c_str(),
                      res.cell(r, sh.improvementRatioColumn()).c_str(),
                      res.cell(r, sh.absoluteWeightColumn()).c_str(),
                      res.cell(r, sh.relativeWeightColumn()).c_str());
        out << line;
    }
    out << "\n#    abs.importance  rel.importance\n";
    for (int j = 1; j <= sh.M(); ++j) {
        const int c = sh.technicalColumn(j);
        std::snprintf(line, sizeof line, "%-4d %-15s %s\n", j,
                      res.cell(sh.absoluteImportanceRow(), c).c_str(),
                      res.cell(sh.relativeImportanceRow(), c).c_str());
        out << line;
    }
    out << "\n" << (en ? "Customer satisfaction:" : "客户满意度：");
    for (int k = 1; k <= sh.ratingRoleCount(); ++k)
        out << " " << res.cell(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(k));
    out << "\n" << (en ? "Technical evaluation:" : "技术评估：");
    for (int k = 1; k <= sh.ratingRoleCount(); ++k)
        out << " " << res.cell(sh.technicalRatingRow(k), sh.evaluationIndexColumn());
    out << "\n";
    return out.str();
}

}  // namespace kuv::cli

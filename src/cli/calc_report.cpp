/*
 * Turns a recalculated document into JSON or a plain table. The JSON goes through calcResultsJson;
 * the table reads the grid's cell texts through Results and calculates nothing, so the
 * recalculation behind the outcome must already have run on the same document.
 */
#include "cli/calc_report.h"

#include <cstdio>
#include <sstream>

namespace kuv::cli {

namespace {

// Holds references only, so the document must outlive it.
struct Results {
    const HouseDocument& doc;
    const DocumentShape& sh;
    explicit Results(const HouseDocument& d) : doc(d), sh(d.shape) {}
    const std::string& cell(int r, int c) const { return doc.grid.text(r, c); }
};

}  // namespace

std::string calcReportJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool en) {
    return jsonText(calcResultsJson(doc, outcome, en));
}

std::string calcReportTable(const HouseDocument& doc, const RecalcOutcome& outcome, bool en) {
    const Results res(doc);
    const DocumentShape& sh = res.sh;
    std::ostringstream out;
    out << shapeLine(sh, en);
    if (!doc.method.isDefault()) out << methodDescription(doc.method, en) << "\n";
    // Without a completed recalculation the table ends here, after the shape and any non-default
    // method.
    if (!outcome.completed) return out.str();

    char line[256];
    out << "\n#    importance  sales  ratio   abs.weight  rel.weight\n";
    for (int i = 1; i <= sh.N(); ++i) {
        const int r = sh.customerRow(i);
        // Widths match the heading: importance takes 11 plus a space under its 12 characters. They
        // are minimums, so longer text pushes later columns right, up to the 255 bytes that fit in
        // the buffer.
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
    // Satisfaction indexes lie along one row, a column per role; the evaluation indexes below lie
    // down one column, a row per role.
    for (int k = 1; k <= sh.ratingRoleCount(); ++k)
        out << " " << res.cell(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(k));
    out << "\n" << (en ? "Technical evaluation:" : "技术评估：");
    for (int k = 1; k <= sh.ratingRoleCount(); ++k)
        out << " " << res.cell(sh.technicalRatingRow(k), sh.evaluationIndexColumn());
    out << "\n";
    return out.str();
}

}  // namespace kuv::cli

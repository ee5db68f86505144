/*
 * Defines the robustness command: its options and help, its JSON and table reports, and the run
 * that ties them together. The run takes a document that has already been recalculated, has it
 * analysed, turns the result into one verdict sentence and passes both to one of the two report
 * builders. The builders return strings without printing, and the verdict doubles as the error
 * message when there was nothing to analyse. The document is only read, so nothing needs to be
 * saved afterwards.
 */
#include "cli/robustness_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "cli/report_text.h"
#include "core/base/number_text.h"
#include "core/presentation/deployment_texts.h"
#include "core/output/results_json.h"

namespace kuv::cli {

namespace {

// The help spells out key names, limits and exit statuses as plain text, so a change to the report
// builders or to a return value in runRobustness has to be repeated here.
constexpr const char* kRobustnessFooter =
    "Tells how much the ranking of the technical requirements of FILE depends on the guessed\n"
    "importances. For every named customer requirement and both directions, its importance is\n"
    "set to importance +- S (kept within 0.1 to 10; lowering never raises an importance below\n"
    "0.1), the absolute technical importances are computed again and the named technical\n"
    "requirements ranked (ties by column order). S is a number from 0.1 to 10. Prints\n"
    "for each technical requirement its rank now, its best and worst rank over these changes\n"
    "and in how many of them it stays among the top three; then the changes that change the\n"
    "set of the top three and a verdict. With --json one object with \"spread\", \"technicals\"\n"
    "({\"column\", \"name\", \"rank\", \"bestRank\", \"worstRank\", \"topThreeCount\"}),\n"
    "\"topThreeChanges\" ({\"customer\", \"direction\": \"+\" or \"-\"}), \"changes\" (the\n"
    "number tried) and \"verdict\".\n"
    "\n"
    "With --methods it also ranks the technical requirements under each of the nine methods\n"
    "made of the scales 9-3-1, 9-5-1 and 5-3-1 and the normalisations none, lyman and wasserman\n"
    "(at the document's roof strength), prints each method's top three and whether they stay the\n"
    "same; the JSON gains \"methods\" ({\"scale\", \"normalise\", \"topThree\": [columns]}) and\n"
    "\"topThreeHoldsAcrossMethods\". The importances are changed under the document's method.\n"
    "\n"
    "Exit status: 0 when the top three hold under every change (and, with --methods, under every\n"
    "method), 1 when a change (or a method) changes them,\n"
    "2 when FILE cannot be read or is refused, a value of FILE is refused, FILE has nothing to\n"
    "rank or no importance to change (no named technical or customer requirement), or for a\n"
    "usage error.";

// Both reports take the sign from here, so the table and the JSON agree. Only a value above 0
// counts as raising.
const char* directionSign(int direction) { return direction > 0 ? "+" : "-"; }

}  // namespace

// The parser keeps references to the fields of options and fills them while it parses, so options
// must outlive the parse.
CLI::App* addRobustnessCommand(CLI::App& app, RobustnessOptions& options) {
    CLI::App* robustness = app.add_subcommand(
        "robustness", "How far the technical ranking depends on single importances");
    robustness->add_option("FILE", options.file, "The document (.kuv)")->required();
    robustness
        ->add_option("--spread", options.spread,
                     "How much each importance is raised and lowered, 0.1 to 10 (default 1)")
        ->type_name("S")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // The check for a plain decimal comes first, so leadingNumber and the range test
                // see only text that is a number throughout. CLI11 takes an empty result as
                // accepted and anything else as the error to show. That message is the English one
                // whatever --lang says.
                return isPlainDecimal(text) && isRobustnessSpread(leadingNumber(text))
                           ? std::string()
                           : std::string(texts::robustnessSpreadRefused.en);
            },
            ""));
    robustness->add_flag("--json", options.json, "Print one JSON object instead of a table");
    robustness->add_flag("--methods", options.methods,
                         "Also rank under the nine named calculation methods");
    robustness->add_option("--lang", options.lang, std::string("Language of messages ") + languageDefault)
        ->check(CLI::IsMember({"zh", "en"}));
    robustness->footer(kRobustnessFooter);
    return robustness;
}

// Builds the object in the order its keys are to appear, because Json keeps insertion order. The
// verdict is passed in ready made, in the language the caller chose, while the keys stay the same
// in every language.
std::string robustnessReportJson(const RobustnessReport& report, const std::string& verdict,
                                 const MethodsReport* methods) {
    Json out;
    out["spread"] = report.spread;
    Json technicals = Json::array();
    for (const RankRange& r : report.technicals)
        technicals.push_back({{"column", r.technical},
                              {"name", plainLines(r.name)},
                              {"rank", r.rank},
                              {"bestRank", r.bestRank},
                              {"worstRank", r.worstRank},
                              {"topThreeCount", r.topThreeCount}});
    out["technicals"] = technicals;
    Json changes = Json::array();
    for (const ImportanceChange& c : report.topThreeChanges)
        changes.push_back({{"customer", c.customer}, {"direction", directionSign(c.direction)}});
    out["topThreeChanges"] = changes;
    out["changes"] = report.changes;
    out["verdict"] = verdict;
    // Without a methods report both keys are left out, not set to null, so their presence tells a
    // reader that the methods were compared.
    if (methods) {
        Json list = Json::array();
        for (const MethodTopThree& m : methods->methods) {
            Json entry = methodJson(m.method);
            // The strength is the document's own and the same for all the methods, so each entry
            // keeps only what tells the methods apart.
            entry.erase("roofStrength");
            entry["topThree"] = m.topThree;
            list.push_back(std::move(entry));
        }
        out["methods"] = std::move(list);
        out["topThreeHoldsAcrossMethods"] = methods->topThreeHolds();
    }
    return jsonText(out);
}

std::string robustnessReportText(const HouseDocument& doc, const RobustnessReport& report,
                                 const std::string& verdict, bool en) {
    // Without ranked requirements a heading over no rows would say nothing, so the verdict stands
    // alone. runRobustness stops before this case, but other callers may reach it.
    if (report.technicals.empty()) return verdict + "\n";
    std::string out = paddedTo("", 5) + paddedTo(en ? "technical requirement" : "技术需求", 24) +
                      (en ? "  rank  best  worst  top 3\n" : "  排名  最好  最差  前三\n");
    // Only numbers are formatted into this fixed buffer; names, which can have any length, are
    // appended to the string instead.
    char line[64];
    for (const RankRange& r : report.technicals) {
        std::snprintf(line, sizeof line, "%3d  ", r.technical);
        out += line + paddedTo(plainLines(r.name), 24);
        // The last column pairs the count with the number of changes tried: a requirement that
        // stays in the top three in 5 of 6 changes shows 5/6.
        std::snprintf(line, sizeof line, "  %4d  %4d  %5d  %d/%d\n", r.rank, r.bestRank,
                      r.worstRank, r.topThreeCount, report.changes);
        out += line;
    }
    for (const ImportanceChange& c : report.topThreeChanges) {
        std::snprintf(line, sizeof line, "%3d  ", c.customer);
        // Customer numbers are turned into grid rows by customerRow, and column 0 of that row
        // holds the name. A change that lowers the importance of customer 2 ends in the name and a
        // minus sign.
        out += (en ? "top three change: " : "前三项改变：") + std::string(line) +
               plainLines(doc.grid.text(doc.shape.customerRow(c.customer), 0)) + " " +
               directionSign(c.direction) + "\n";
    }
    return out + verdict + "\n";
}

// Returns 2 when no analysis was possible, 1 when the report could not be written or the top three
// changed, and 0 when they held.
int runRobustness(const RobustnessOptions& options, const HouseDocument& doc, bool completed) {
    const bool en = options.english();
    // Rankings from a recalculation that stopped early would rest on incomplete values, so nothing
    // is analysed.
    if (!completed) {
        std::fprintf(stderr, "%s\n", std::string(texts::robustnessRefused.pick(en)).c_str());
        return 2;
    }
    const RobustnessReport report = analyseRobustness(doc, options.spread);
    // Worked out before the check below, which prints it as the reason for refusing.
    const std::string verdict = robustnessVerdict(doc, report, en);
    // Nothing ranked or nothing changed: the document cannot be used for the analysis.
    if (report.technicals.empty() || report.changes == 0) {
        std::fprintf(stderr, "%s\n", verdict.c_str());
        return 2;
    }
    // The optional stays empty unless --methods was given, so the later tests on it also tell
    // whether the option was set.
    const std::optional<MethodsReport> methods =
        options.methods ? std::optional(topThreeAcrossMethods(doc)) : std::nullopt;
    // The JSON report takes the methods in as part of its object, since text added after it would
    // break the JSON; the table gets them appended below.
    std::string text = options.json
                           ? robustnessReportJson(report, verdict, methods ? &*methods : nullptr)
                           : robustnessReportText(doc, report, verdict, en);
    if (methods && !options.json) {
        for (const MethodTopThree& m : methods->methods) {
            // The padding lines up the lists: a label such as "9-3-1 wasserman" takes 15 of the 16
            // columns.
            text += paddedTo(scaleText(m.method.scale) + " " +
                                 std::string(normalisationName(m.method.normalise)),
                             16);
            // The first column number follows a single blank and the others a comma, so 2, 1 and 4
            // print as " 2, 1, 4".
            for (size_t k = 0; k < m.topThree.size(); ++k)
                text += (k ? ", " : " ") + std::to_string(m.topThree[k]);
            text += "\n";
        }
        text += methodsVerdict(*methods, en) + "\n";
    }
    if (!printReport(text, en)) return 1;
    // The conditional operator binds last, so 0 needs both parts to hold. When the methods were
    // not asked for, their part counts as held.
    return report.topThreeHolds() && (!methods || methods->topThreeHolds()) ? 0 : 1;
}

}  // namespace kuv::cli

/*
 * Defines the weigh command, which turns pairwise judgements into importances for the named
 * customer requirements. The judgements are read from text, completed where pairs are missing,
 * reported as a table or JSON and, if an output was named, written into the document, which is
 * then recalculated. Between reading and reporting, requirements are handled by their position in
 * the list of named ones, counted from 0; that list translates back to customer numbers wherever
 * something is printed or stored. Every refusal comes before the report, so a run that ends in
 * status 2 has printed no result and changed nothing.
 */
#include "cli/weigh_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "cli/report_text.h"
#include "core/base/formatted_text.h"
#include "core/base/number_text.h"
#include "core/calc/recalculation.h"
#include "core/io/command_output.h"
#include "core/io/document_file.h"
#include "core/base/text_codec.h"
#include "core/presentation/texts.h"
#include "core/presentation/weighting_texts.h"

namespace kuv::cli {

namespace {

// Formulas, decimals and exit statuses are repeated here as plain text, so a change to the
// rounding in the report functions or to a return value in runWeigh needs the same change in this
// help.
constexpr const char* kWeighFooter =
    "Weighs the named customer requirements of FILE by pairwise comparison (the analytic\n"
    "hierarchy process). Each line of PAIRS is \"i,j,value\": customer requirement numbers from\n"
    "1 and how much more important i is than j on Saaty's scale, 1/9 to 9 (1 equal, 3\n"
    "moderately, 5 strongly, 7 very strongly, 9 extremely more important; 1/3 moderately less,\n"
    "and so on), as a number or a fraction. A pair not given is estimated: it takes the value\n"
    "that makes lambda max smallest, so that the priorities are those the given judgements\n"
    "imply. That needs at least n - 1 judgements linking every named requirement. Blank lines\n"
    "are skipped; fields are separated by commas (with blanks around them or not) or by blanks.\n"
    "Prints the priorities (the principal eigenvector, summing to 1), lambda max, the\n"
    "consistency index CI = (lambda max - n)/(n - 1), the consistency ratio CR = CI/RI and the\n"
    "importance each priority gives: 10 x priority / highest priority, to one decimal, at least\n"
    "0.1: priorities to 4 decimals, lambda max, CI and CR to 3, under a line of headings,\n"
    "then one line for each estimated pair.\n"
    "With --json one object with \"customers\", \"priorities\" (4 decimals), \"lambdaMax\",\n"
    "\"consistencyIndex\", \"consistencyRatio\" (3 decimals), \"mostInconsistent\",\n"
    "\"importance\" and \"estimated\": [{\"pair\": [i, j], \"value\"}] (3 decimals). A CR\n"
    "above 0.10 is reported on standard error with the most inconsistent judgement.\n"
    "With -o, OUT gets FILE with these importances, recalculated, and the judgements in a\n"
    "section of their own (the pairs given; the estimates are made again when read), so that\n"
    "they can be revised; the rest of FILE is kept. OUT may be\n"
    "FILE itself, which is then updated; - writes the document to standard output and the\n"
    "report to standard error.\n"
    "\n"
    "Exit status: 0 when weighed (and written), 1 when OUT cannot be written, 2 when FILE or\n"
    "PAIRS cannot be read or is refused (the message names the line), when the judgements do\n"
    "not link every named requirement (the message names those not linked), when FILE holds a\n"
    "value the recalculation refuses, or for a usage error.";

// Carriage returns are dropped only at the end, where a line from a "\r\n" file leaves one. The
// result is a view into the same characters, so it is valid only as long as the text it came from.
std::string_view trimmedField(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole field has to be the number: an empty field, "3x", "+3", a leading blank or a value too
// large for int gives nothing. "-3" does parse, and is turned away later because no requirement
// has that number.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Reads one judgement per line and stops at the first bad one, leaving its reason in refusal. The
// result is indexed by position in named, not by customer number: with 1, 3 and 4 named, the line
// "3,4,5" sets the value 5 for positions 1 and 2.
std::optional<PairwiseJudgements> readPairs(std::string_view text, const std::vector<int>& named,
                                            int customerCount, bool en, std::string& refusal) {
    PairwiseJudgements judgements(static_cast<int>(named.size()));
    // A flat n x n table of the pairs seen so far, of which only the slots with the smaller
    // position first are used.
    std::vector<bool> given(named.size() * named.size(), false);
    const auto indexOf = [&](int number) {
        for (std::size_t k = 0; k < named.size(); ++k)
            if (named[k] == number) return static_cast<int>(k);
        // No position is negative, so -1 can stand for a number that is not among the named ones.
        return -1;
    };
    // A UTF-8 byte order mark would otherwise stick to the first field and keep it from being read
    // as a number.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmedField(text.substr(0, end));
        // Without a line feed the rest of the text is the last line, and removing all of it ends
        // the loop; otherwise the line feed goes too.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines are skipped, so the number in a message is the one an editor
        // shows.
        ++lineNumber;
        if (line.empty()) continue;
        // Sets the message and returns nullopt, so that each check below can refuse in a single
        // return statement.
        const auto refuse = [&](std::string reason) {
            refusal = formattedText(texts::pairsLine.pick(en), lineNumber) + reason;
            return std::nullopt;
        };
        // Commas, with blanks around them or not; or blanks alone.
        const bool commas = line.find(',') != std::string_view::npos;
        std::vector<std::string_view> fields;
        // With commas every comma separates, so "1,,3" has an empty middle field, which fails as a
        // number, and "1,2,3," has four fields and fails the count.
        for (std::string_view rest = line;;) {
            const std::size_t end = commas ? rest.find(',') : rest.find_first_of(" \t");
            fields.push_back(trimmedField(rest.substr(0, end)));
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
            // Blanks may come in runs: in "1   2 3" the first cut leaves two more blanks in front
            // of the 2, and without this trim each would yield an empty field.
            if (!commas) rest = trimmedField(rest);
        }
        if (fields.size() != 3) return refuse(std::string(texts::pairsFieldCount.pick(en)));
        const std::optional<int> i = wholeNumber(fields[0]), j = wholeNumber(fields[1]);
        // A field that is no whole number and a number that is not named both become -1, and so
        // share one message.
        const int a = i ? indexOf(*i) : -1, b = j ? indexOf(*j) : -1;
        if (a < 0 || b < 0)
            return refuse(formattedText(texts::pairsNotNamed.pick(en), customerCount));
        // A requirement compared with itself carries no judgement and would take a place on the
        // diagonal.
        if (a == b) return refuse(std::string(texts::pairsSameRequirement.pick(en)));
        const std::optional<double> value = parseJudgement(fields[2]);
        if (!value || !isSaatyValue(*value)) return refuse(std::string(texts::pairsValue.pick(en)));
        // The smaller position always comes first, so both orders of a pair share a slot: with
        // four named requirements, positions 2,1 and 1,2 both give 1 x 4 + 2 = 6. A line "j,i"
        // after "i,j" therefore counts as a repeat.
        const std::size_t pair = static_cast<std::size_t>(std::min(a, b)) * named.size() +
                                 static_cast<std::size_t>(std::max(a, b));
        if (given[pair]) return refuse(std::string(texts::pairsRepeated.pick(en)));
        given[pair] = true;
        // The order as written is kept here, unlike in the slot above, because the value says how
        // much the first is more important than the second.
        judgements.set(a, b, *value);
    }
    // A file without a single judgement (empty, or blank lines only) weighs nothing.
    if (std::find(given.begin(), given.end(), true) == given.end()) {
        refusal = std::string(texts::pairsNone.pick(en));
        return std::nullopt;
    }
    return judgements;
}

// The lists for customers, priorities and importance run in parallel: entry k of each belongs to
// the requirement named[k].
std::string weighReportJson(const std::vector<int>& named, const JudgementCompletion& completion,
                            const std::vector<double>& importance) {
    const PairwiseWeighting& w = completion.weighting;
    Json out;
    out["customers"] = named;
    // Rounded as the table prints them, as every other JSON gives the window's rounding.
    Json priorities = Json::array();
    for (double p : w.priorities) priorities.push_back(roundDecimals(p, 4));
    out["priorities"] = priorities;
    out["lambdaMax"] = roundDecimals(w.lambdaMax, 3);
    out["consistencyIndex"] = roundDecimals(w.consistencyIndex, 3);
    out["consistencyRatio"] = roundDecimals(w.consistencyRatio, 3);
    // The weighting holds positions, which named turns into customer numbers; null means that no
    // judgement was singled out.
    out["mostInconsistent"] =
        w.mostInconsistent
            ? Json::array({named[static_cast<std::size_t>(w.mostInconsistent->first)],
                           named[static_cast<std::size_t>(w.mostInconsistent->second)]})
            : Json(nullptr);
    out["importance"] = importance;
    Json estimated = Json::array();
    // Only the pairs that had to be filled in are listed, again by customer number. An empty array
    // tells that every pair was given.
    for (const EstimatedPair& e : completion.estimated)
        estimated.push_back({{"pair", Json::array({named[static_cast<std::size_t>(e.first)],
                                                   named[static_cast<std::size_t>(e.second)]})},
                             {"value", roundDecimals(e.value, 3)}});
    out["estimated"] = estimated;
    return jsonText(out);
}

// Needs a priority and an importance for each entry of named, since all three are read with the
// same index.
std::string weighReportText(const HouseDocument& doc, const std::vector<int>& named,
                            const JudgementCompletion& completion,
                            const std::vector<double>& importance, bool en) {
    const PairwiseWeighting& w = completion.weighting;
    std::string out = en ? "  #  " + paddedTo("Customer requirement", 24) + "  Priority  Importance\n"
                         : "  #  " + paddedTo("客户需求", 24) + "  优先级    重要度\n";
    for (std::size_t k = 0; k < named.size(); ++k) {
        const std::string name = doc.grid.text(doc.shape.customerRow(named[k]), 0);
        // The name is padded by display width outside the format string, because a printf width
        // counts bytes and would put Chinese names out of line.
        out += formattedText("%3d  ", named[k]) + paddedTo(name, 24) +
               formattedText("  %.4f    %s\n", w.priorities[k], fixedText(importance[k], 1).c_str());
    }
    out += formattedText(en ? "lambda max %.3f, CI %.3f, CR %.3f\n" : "λmax %.3f，CI %.3f，CR %.3f\n",
                     w.lambdaMax, w.consistencyIndex, w.consistencyRatio);
    // Without estimated pairs the report ends at the consistency line.
    for (const EstimatedPair& e : completion.estimated)
        out += formattedText(texts::weighEstimatedLine.pick(en), named[static_cast<std::size_t>(e.first)],
                         named[static_cast<std::size_t>(e.second)], fixedText(e.value, 3).c_str());
    return out;
}

// Each option is bound to a field of options by reference, so the object has to stay in place
// until parsing is done.
CLI::App* addWeighCommand(CLI::App& app, WeighOptions& options) {
    CLI::App* weigh = app.add_subcommand(
        "weigh", "Weigh the customer requirements by pairwise comparison");
    weigh->add_option("FILE", options.file, "The document (.kuv)")->required();
    weigh->add_option("--pairs", options.pairs, "The judgements, \"i,j,value\" per line")
        ->type_name("PAIRS")
        ->required();
    weigh->add_option("-o,--output", options.output,
                      "Write FILE with the new importances into OUT (.kuv)")
        ->type_name("OUT");
    weigh->add_flag("--json", options.json, "Print one JSON object instead of a table");
    weigh->add_option("--lang", options.lang, std::string("Language of messages ") + languageDefault)
        ->check(CLI::IsMember({"zh", "en"}));
    weigh->footer(kWeighFooter);
    return weigh;
}

// Returns 2 for input that cannot be weighed, 1 when the report or the document cannot be written,
// and 0 otherwise. The INI file is a copy of its own, while doc is changed in place once an output
// is to be written.
int runWeigh(const WeighOptions& options, HouseDocument& doc, IniFile file,
             std::string_view pairsText, bool refused) {
    const bool en = options.english();
    if (refused) {  // written back, the refused value would be lost
        std::fprintf(stderr, "%s\n", std::string(texts::weighRefused.pick(en)).c_str());
        return 2;
    }
    const std::vector<int> named = namedCustomers(doc);
    // A comparison takes two requirements; with fewer, no line of the pairs could be accepted, so
    // this gives the clearer reason.
    if (named.size() < 2) {
        std::fprintf(stderr, "%s\n", std::string(texts::pairsTooFew.pick(en)).c_str());
        return 2;
    }
    std::string refusal;
    const std::optional<PairwiseJudgements> judgements =
        readPairs(pairsText, named, doc.shape.N(), en, refusal);
    if (!judgements) {
        std::fprintf(stderr, "%s: %s\n", options.pairs.c_str(), refusal.c_str());
        return 2;
    }
    const JudgementCompletion completion = completeJudgements(*judgements);
    // Estimates need a chain of judgements that reaches every named requirement. With 1, 2, 3 and
    // 4 named and only the pairs 1,2 and 3,4 given, nothing relates the two groups, so no common
    // scale exists.
    if (!completion.unconnected.empty()) {
        std::string numbers;
        // These too are positions in named and are translated before they are shown.
        for (const int k : completion.unconnected) {
            if (!numbers.empty()) numbers += en ? ", " : "、";
            numbers += std::to_string(named[static_cast<std::size_t>(k)]);
        }
        std::fprintf(stderr, "%s: %s\n", options.pairs.c_str(),
                     formattedText(texts::weighUnlinked.pick(en), named.front(), numbers.c_str()).c_str());
        return 2;
    }
    const PairwiseWeighting& weighting = completion.weighting;
    // Scaled so that the highest priority becomes 10: priorities of 0.6, 0.3 and 0.1 give 10, 5
    // and 1.7.
    const std::vector<double> importance = importancesFromPriorities(weighting.priorities);
    // Standard output can carry only one of the two, so the report gives way to the document.
    const bool documentToStdout = options.output == standardStreamName;
    // Printed before anything is stored, so a report that cannot be written stops the run with the
    // document unchanged.
    if (!printReport(options.json ? weighReportJson(named, completion, importance)
                                  : weighReportText(doc, named, completion, importance, en),
                     en, documentToStdout ? stderr : stdout))
        return 1;
    // A warning only: it goes to standard error, after the report, and neither the exit status nor
    // the writing below depends on it. A ratio exactly at the limit passes without one.
    if (weighting.consistencyRatio > acceptedConsistencyRatio && weighting.mostInconsistent) {
        const auto [a, b] = *weighting.mostInconsistent;
        std::fprintf(stderr, "%s\n",
                     formattedText(texts::weighInconsistent.pick(en), weighting.consistencyRatio,
                               named[static_cast<std::size_t>(a)],
                               named[static_cast<std::size_t>(b)])
                         .c_str());
    }
    if (options.output.empty()) return 0;

    // Only named requirements were weighed, so the importance cells of the others stay as they
    // are.
    for (std::size_t k = 0; k < named.size(); ++k)
        doc.grid.setText(doc.shape.customerRow(named[k]), DocumentShape::importanceColumn,
                         fixedText(importance[k], 1));
    // Stores the judgements as they were read, not the completed set, so that an estimate is never
    // taken for a given judgement when the file is revised.
    doc.judgements = storedJudgements(*judgements, named);
    // Has to follow the new importances, or the document would be written with results that belong
    // to the old ones.
    recalculate(doc, {false, {}});
    return writeUpdatedDocument(doc, file, options.output, options.file, en) ? 0 : 1;
}

}  // namespace kuv::cli

/*
 * Declares the kuvalan-cli commands with CLI11, parses the command line into one options struct
 * per command and runs the command that was chosen. A command that works on a document first has
 * openDocument read and load it, then recalculateOpened compute its values and name refusals on
 * standard error, and then prints a report or writes an output. weigh and team go through
 * openForUpdate, since they also need the document's stored text and a second input; import and
 * example start without a document. The run functions here return the exit status: 2 for unusable
 * input, 1 for a failed output or for something refused or found, 0 otherwise.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "cli/calc_report.h"
#include "cli/check_report.h"
#include "cli/compare_report.h"
#include "cli/deploy_command.h"
#include "cli/example_document.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/environment_language.h"
#include "cli/option_checks.h"
#include "cli/report_text.h"
#include "cli/robustness_command.h"
#include "cli/team_command.h"
#include "cli/weigh_command.h"
#include "core/calc/comparison.h"
#include "core/calc/quick_checks.h"
#include "core/calc/recalculation.h"
#include "core/io/command_output.h"
#include "core/io/document_file.h"
#include "core/output/seeded_random.h"
#include "core/presentation/texts.h"

namespace {

// Printed above the options by --help and by 'help' without a command; kProgramFooter follows
// below them.
constexpr const char* kProgramHelp =
    "Checks, compares and exports Kuvalan documents (.kuv) without the editor, runs the quick\n"
    "checks on them, weighs their customer requirements by pairwise comparison or combines a\n"
    "team's importances, tells how robust their priorities are, deploys them to the next phase's\n"
    "House, and writes random examples. A document given as - is read from standard input.\n";
constexpr const char* kProgramFooter =
    "Run 'kuvalan-cli help COMMAND' (or COMMAND --help) for what a command prints and its exit\n"
    "status. Messages speak the language of LC_ALL, LC_MESSAGES or LANG (the first one set):\n"
    "Chinese for zh, C, POSIX or none, English for any other, unless --lang says otherwise.\n"
    "A command line that cannot be understood exits with status 2; a report that cannot be\n"
    "written to standard output, with status 1.";

// The statuses named here come from runCalc. Status 1 can also mean that the report could not be
// printed, which the program's own footer tells for every command.
constexpr const char* kCalcFooter =
    "Reads a Kuvalan document, checks every input as the editor does and recalculates the\n"
    "improvement ratios, weights, technical importances and both indexes. Prints the results as\n"
    "the editor would show them: a readable table, or one JSON object with --json. A refused\n"
    "value is named on standard error by its grid position and its place.\n"
    "\n"
    "The technical importance is calculated the way the document says (by default the weighted\n"
    "sum on 9-3-1); --scale, --normalise and --roof-strength change that for this run only.\n"
    "lyman divides each customer requirement's relationship values by their sum, wasserman\n"
    "first passes them along the roof's positive correlations, each with the roof strength.\n"
    "The table names a method other than the default; the JSON always gives \"method\".\n"
    "\n"
    "Exit status: 0 when every input was accepted, 1 when a value was refused (the results are\n"
    "null when the refusal ended the calculation), 2 when the file cannot be read or is refused.";

constexpr const char* kCompareFooter =
    "Sets the document CURRENT beside the document file OTHER, as the editor's comparison window\n"
    "does. Old data: CURRENT's customer satisfaction and technical evaluation indexes in percent,\n"
    "after a recalculation as 'calc' does it. New data: the same indexes computed from OTHER's\n"
    "values alone (ratings and scores as whole numbers, missing values 0). OTHER must have\n"
    "CURRENT's numbers of customer requirements, technical requirements and competitors.\n"
    "Roles, in this order: competitor A, competitor B (two competitors only), your company,\n"
    "target. Prints a table, or with --json one object with \"shape\", \"old\" and \"new\" (each\n"
    "{\"customerSatisfaction\": [...], \"technicalEvaluation\": [...]}), \"mismatch\" and\n"
    "\"rejected\". Percentages are printed with at most one decimal, which is all they have.\n"
    "\n"
    "Exit status: 0 when compared. 1 when OTHER's shape differs (\"old\" and \"new\" are null,\n"
    "\"mismatch\" holds the message), or when a value of CURRENT was refused (\"rejected\"\n"
    "names it, as 'calc' does; when the refusal ended the recalculation there is no complete\n"
    "recalculation of CURRENT, so \"old\" is null while \"new\" is still computed). 2 when\n"
    "either file cannot be read or is refused.";

constexpr const char* kCheckFooter =
    "Reads a Kuvalan document, recalculates it as 'calc' does and runs the editor's quick checks\n"
    "(Analyze > Quick checks): customer or technical requirements without any relationship,\n"
    "customer requirements without a strong (9) relationship, technical requirements with only\n"
    "weak (1) ones, identical rows or columns of scores, named customer requirements without\n"
    "importance, and a negative correlation between two of the three most important technical\n"
    "requirements. Rows and columns nobody has filled in are left out. Prints one line per\n"
    "finding, or with --json a list of {\"check\", \"customer\" | \"technical\" | \"customers\" |\n"
    "\"technicals\", \"message\"} (a requirement's number from 1, or a pair of them as two\n"
    "numbers). Refused values are reported by 'calc', not here.\n"
    "\n"
    "Exit status: 0 when nothing was found, 1 when something was, 2 when the file cannot be read\n"
    "or is refused.";

constexpr const char* kExampleFooter =
    "Writes the editor's random example (Help > Example) of the given size into FILE, as the\n"
    "editor's Save writes it: every name a numbered label, every value drawn at random within\n"
    "its range, the weights computed. The same --seed gives the same file byte for byte; without\n"
    "it the seed comes from the clock. Prints the seed used (on standard error when FILE is -,\n"
    "which writes the document to standard output). An existing FILE is updated as Save\n"
    "updates it: keys the document does not write (a memo) are kept.\n"
    "\n"
    "Exit status: 0 when written, 1 when FILE cannot be written, 2 for a usage error.";

// Shared by calc, compare and check, each with an instance of its own in main. The language is
// taken from the environment when the struct is made, so parsing overwrites it only if --lang is
// given.
struct CommonOptions {
    bool json = false;
    std::string lang = kuv::cli::environmentLanguage();
    bool english() const { return lang == "en"; }
};

// CLI11 stores references to json and lang, so options must still exist when the command line is
// parsed.
void addCommonOptions(CLI::App& command, CommonOptions& options) {
    command.add_flag("--json", options.json, "Print one JSON object instead of a table");
    command.add_option("--lang", options.lang, std::string("Language of messages and captions ") + kuv::cli::languageDefault)
        ->check(CLI::IsMember({"zh", "en"}));
}

void printFailure(const kuv::FileResult& result, const std::string& path, bool english) {
    std::fprintf(stderr, "%s\n", kuv::cli::fileFailureMessage(result, path, english).c_str());
}

// The bytes of a document the command was given, "-" being standard input.
std::optional<std::string> readDocumentBytes(const std::string& path, bool english) {
    kuv::FileFailure failure;
    std::optional<std::string> bytes = kuv::readCommandInput(path, &failure);
    // The failure is reported here, so a caller that gets nullopt just returns its status and
    // prints nothing more. Wrapped as CannotRead, it goes through the same message function as a
    // document that was read but refused.
    if (!bytes) {
        printFailure(kuv::failedWith(kuv::FileStatus::CannotRead, std::move(failure)), path,
                     english);
    }
    return bytes;
}

// As the editor opens a document; false (after saying why) when it cannot be opened.
bool openDocument(kuv::HouseDocument& doc, const std::string& path, bool english) {
    const std::optional<std::string> bytes = readDocumentBytes(path, english);
    if (!bytes) return false;
    // Set before loading, which lays out the document. The 18 and the 8 in the context appear
    // again in openForUpdate and in runImport; keep them the same, so that a document is laid out
    // alike whichever command opens it.
    doc.unitWidth = 18;
    const kuv::FileResult read = kuv::loadDocumentBytes(doc, *bytes, kuv::ScreenMetrics{},
                                                        kuv::LayoutContext{{}, english, 8});
    // Here the bytes were read but the loader refused them. The caller must not use doc after a
    // false result.
    if (!read.ok()) printFailure(read, path, english);
    return read.ok();
}

// The recalculation that follows opening a document in the editor, the cursor on no name cell.
// Refused values are told on standard error, whatever the output.
kuv::RecalcOutcome recalculateOpened(kuv::HouseDocument& doc, bool english) {
    kuv::RecalcOutcome outcome = kuv::recalculate(doc, {false, {}});
    // A refusal does not stop the command here; the outcome goes back to the caller, which decides
    // what it means for the exit status. Using standard error keeps a JSON report on standard
    // output parseable.
    if (!outcome.rejections.empty())
        std::fputs(kuv::cli::plainLines(kuv::cli::rejectionLines(doc.shape, outcome, english)).c_str(),
                   stderr);
    return outcome;
}

// What the command line says of the calculation method, over what the document says.
struct MethodOptions {
    // The raw texts of the options, empty for an option that was not given.
    std::string scale, normalise, roofStrength;
    // Each setting is replaced only when its text parses. With --scale 9-5-1 alone, the scale
    // changes while normalise and roofStrength keep what the document says.
    void applyTo(kuv::CalculationMethod& method) const {
        if (const auto s = kuv::parseScale(scale)) method.scale = *s;
        if (const auto n = kuv::parseNormalisation(normalise)) method.normalise = *n;
        if (const auto r = kuv::parseRoofStrength(roofStrength)) method.roofStrength = *r;
    }
};

// The validators run during parsing, so a malformed value ends as a usage error with status 2.
// That is why applyTo can pass over a text it cannot parse without a message.
void addMethodOptions(CLI::App& command, MethodOptions& options) {
    command.add_option("--scale", options.scale,
                       "Values of the symbols 9, 3 and 1: 9-3-1, 9-5-1, 5-3-1 or A-B-C with "
                       "A > B > C > 0 (default: the document's)")
        ->check(kuv::cli::relationshipScale());
    command.add_option("--normalise", options.normalise,
                       "Normalisation of the technical importance: none, lyman or wasserman "
                       "(default: the document's)")
        ->check(CLI::IsMember({"none", "lyman", "wasserman"}));
    command.add_option("--roof-strength", options.roofStrength,
                       "What a positive correlation passes on under wasserman, 0.1 to 1 "
                       "(default: the document's, else 0.5)")
        ->check(kuv::cli::roofStrength());
}

// The report is printed even when a value was refused, and status 1 then tells a script that the
// results are not to be taken as complete.
int runCalc(const CommonOptions& options, const MethodOptions& method, const std::string& path) {
    const bool en = options.english();
    kuv::HouseDocument doc;
    if (!openDocument(doc, path, en)) return 2;
    // This has to come between opening and recalculating: later it would miss the calculation,
    // earlier the loaded document would not be there to change. The document is not saved, so the
    // override lasts for this run.
    method.applyTo(doc.method);
    const kuv::RecalcOutcome outcome = recalculateOpened(doc, en);
    const std::string report = options.json ? kuv::cli::calcReportJson(doc, outcome, en)
                                            : kuv::cli::calcReportTable(doc, outcome, en);
    if (!kuv::cli::printReport(report, en)) return 1;
    return outcome.rejections.empty() ? 0 : 1;
}

// CURRENT is opened and recalculated like any document, while OTHER is only read as an INI file
// and never laid out or recalculated. Both inputs are checked before the recalculation, so an
// unusable OTHER ends the command before any refused value of CURRENT is listed.
int runCompare(const CommonOptions& options, const std::string& currentPath,
               const std::string& otherPath) {
    const bool en = options.english();
    kuv::HouseDocument doc;
    if (!openDocument(doc, currentPath, en)) return 2;
    const std::optional<std::string> otherBytes = readDocumentBytes(otherPath, en);
    if (!otherBytes) return 2;
    kuv::IniFile other;
    // The result lives in the if statement, where its reason is still at hand for the message.
    if (const kuv::FileResult read = kuv::documentIniFromBytes(*otherBytes, other); !read.ok()) {
        printFailure(read, otherPath, en);
        return 2;
    }
    // This only asks whether OTHER has a usable shape at all. A usable shape that differs from
    // CURRENT's is passed on to compareDocuments and ends up in the report, not as status 2.
    const std::optional<kuv::DocumentShape> otherShape = kuv::comparisonShapeOf(other);
    if (!otherShape) {  // the window refuses it without a word; here the caller learns why
        printFailure({kuv::FileStatus::ShapeRefused, {}, {}}, otherPath, en);
        return 2;
    }
    const kuv::RecalcOutcome outcome = recalculateOpened(doc, en);
    const kuv::cli::Comparison comparison =
        kuv::cli::compareDocuments(doc, outcome, other, *otherShape, en);
    const std::string report = options.json ? kuv::cli::compareReportJson(comparison, en)
                                            : kuv::cli::compareReportTable(comparison, en);
    if (!kuv::cli::printReport(report, en)) return 1;
    // The status is derived from the comparison itself, because both a different shape and a
    // refused value of CURRENT count as 1.
    return kuv::cli::compareExitStatus(comparison);
}

// The outcome of the recalculation is not looked at: refused values still appear on standard
// error, but the status depends on the findings alone. A document with a refused value and no
// finding therefore gives 0.
int runCheck(const CommonOptions& options, const std::string& path) {
    const bool en = options.english();
    kuv::HouseDocument doc;
    if (!openDocument(doc, path, en)) return 2;
    recalculateOpened(doc, en);  // the most important technical requirements are the computed ones
    const std::vector<kuv::QuickFinding> findings = kuv::runQuickChecks(doc);
    const std::string report = options.json ? kuv::cli::checkReportJson(findings, en)
                                            : kuv::cli::checkReportText(findings, en);
    if (!kuv::cli::printReport(report, en)) return 1;
    // Status 1 means that there are findings, so a script can use the command as a test; a report
    // that could not be printed gives 1 as well.
    return findings.empty() ? 0 : 1;
}

// The numbers are the defaults that the help texts in main repeat by hand, so change both
// together. An absent seed is kept apart from a seed of 0, which is a valid one.
struct ExampleOptions {
    int customers = 15;
    int technicals = 20;
    int competitors = 2;
    std::optional<std::string> seed;  // decimal, checked by seedCheck
    std::string lang = kuv::cli::environmentLanguage();
    std::string file;
};

// A seed is a whole number that fits in 64 bits; "-1" is refused rather than taken as 2^64 - 1.
std::optional<std::uint64_t> seedValue(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // For an unsigned type from_chars takes neither a sign nor leading blanks, and reports a
    // number that is too large instead of wrapping it.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The end must be reached as well, or "12x" would pass as 12. "18446744073709551615" is
    // accepted, while one more is out of range and gives nullopt.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// A CLI11 validator returns an empty string to accept a value and the complaint otherwise.
// runExample depends on it having run.
const CLI::Validator seedCheck(
    [](const std::string& text) {
        return seedValue(text) ? std::string() : "a whole number from 0 to 18446744073709551615";
    },
    "");

// Makes the document from the seed, writes it, and then tells the seed, so that a run whose seed
// came from the clock can be repeated with --seed.
int runExample(const ExampleOptions& options) {
    const bool en = options.lang == "en";
    // The inner result is used without a test because seedCheck has already refused, during
    // parsing, any text for which seedValue gives nothing.
    const std::uint64_t seed = options.seed ? *seedValue(*options.seed) : kuv::clockSeed();
    // The shape's third value is 1 for a single competitor and 0 for two: --competitors 2 gives 0,
    // --competitors 1 gives 1.
    const kuv::DocumentShape shape{options.customers, options.technicals,
                                   options.competitors == 1 ? 1 : 0};
    const kuv::HouseDocument doc = kuv::cli::exampleDocument(shape, seed, en);
    // "-" is standard output, as for every other command; the seed then goes to standard error.
    const bool toStdout = options.file == kuv::standardStreamName;
    // Standard output gets the document as a new one. A named file goes through saveDocumentFile
    // instead, because Save keeps the keys of an existing file that the document does not write.
    if (toStdout) {
        if (!kuv::cli::writeNewDocument(doc, options.file, {}, en)) return 1;
    } else if (const kuv::FileResult saved = kuv::saveDocumentFile(doc, options.file);
               !saved.ok()) {
        std::fprintf(stderr, "%s\n",
                     kuv::cli::saveFailureMessage(options.file, kuv::fileFailureReason(saved, en),
                                                  en)
                         .c_str());
        return 1;
    }
    // With --seed 42 and an output of a.kuv the line reads "a.kuv: seed 42"; for standard output
    // it is "-: seed 42".
    const std::string seedLine = (toStdout ? std::string("-") : options.file) + ": seed " +
                                 std::to_string(static_cast<unsigned long long>(seed)) + "\n";
    // The line must not go to standard output when the document went there, or it would end up
    // inside the document. If it cannot be printed the status is 1, although the document has been
    // written by then.
    return kuv::cli::printReport(seedLine, en, toStdout ? stderr : stdout) ? 0 : 1;
}

// A document to update and the second input that updates it (weigh's pairs, team's votes): the
// document read once, its text kept for -o to write over, and recalculated as opened.
struct DocumentUpdate {
    // The document as stored, filled by the same load as doc. runWeigh and runTeam take it over,
    // so it is moved from after the call.
    kuv::IniFile file;
    kuv::HouseDocument doc;
    // True when the recalculation refused at least one value; the command gets it as an argument
    // because the outcome itself is not kept.
    bool refused = false;
    std::string input;
};

// Reads the document first and the second input after it, and gives nullopt once a message has
// been printed, so the callers turn that into status 2 without a word of their own.
std::optional<DocumentUpdate> openForUpdate(const std::string& path, const std::string& inputPath,
                                            bool en) {
    // Standard input can be read to its end only once, so the second of two such inputs would find
    // nothing left. The test comes before the first read, which might otherwise wait for input in
    // vain.
    if (path == "-" && inputPath == "-") {
        std::fputs("kuvalan-cli: standard input (-) can be only one of the two files.\n", stderr);
        return std::nullopt;
    }
    const std::optional<std::string> bytes = readDocumentBytes(path, en);
    if (!bytes) return std::nullopt;
    DocumentUpdate update;
    update.doc.unitWidth = 18;
    // The same steps as openDocument, except that the extra last argument also hands back the INI
    // file. That is why openDocument is not called here.
    const kuv::FileResult read = kuv::loadDocumentBytes(
        update.doc, *bytes, kuv::ScreenMetrics{}, kuv::LayoutContext{{}, en, 8}, &update.file);
    if (!read.ok()) {
        printFailure(read, path, en);
        return std::nullopt;
    }
    // Refused values do not end the update; they are printed and remembered in the flag.
    update.refused = !recalculateOpened(update.doc, en).rejections.empty();
    // If this input cannot be read, the document's refusals have already been printed above the
    // message.
    std::optional<std::string> input = readDocumentBytes(inputPath, en);
    if (!input) return std::nullopt;
    update.input = std::move(*input);
    return update;
}

// u owns the document and the input text, and it stays alive until runWeigh returns. Only the INI
// file is moved out; the other arguments are separate members, so the move does not affect them.
int runWeighCommand(kuv::cli::WeighOptions& options) {
    std::optional<DocumentUpdate> u = openForUpdate(options.file, options.pairs, options.english());
    if (!u) return 2;
    return kuv::cli::runWeigh(options, u->doc, std::move(u->file), u->input, u->refused);
}

// The counterpart of runWeighCommand with the votes as second input.
int runTeamCommand(kuv::cli::TeamOptions& options) {
    std::optional<DocumentUpdate> u = openForUpdate(options.file, options.votes, options.english());
    if (!u) return 2;
    return kuv::cli::runTeam(options, u->doc, std::move(u->file), u->input, u->refused);
}

// "The commands are: calc, compare, ...; run 'kuvalan-cli help COMMAND' for one." and a line feed.
std::string commandList(const CLI::App& app) {
    std::string list = "The commands are:";
    // A blank before the first name and a comma before the later ones: "The commands are: calc,
    // compare, check".
    const char* separator = " ";
    // The empty filter makes CLI11 return all declared commands. Without an argument it would
    // return the parsed ones, and there are none yet when this list is printed.
    for (const CLI::App* command : app.get_subcommands({})) {
        list.append(separator).append(command->get_name());
        separator = ", ";
    }
    return list + ". Run 'kuvalan-cli help COMMAND' for one of them.\n";
}

}  // namespace

// Declares the commands, deals with 'help' and unknown words by hand, parses, and dispatches.
// CLI11 writes into the option structs below during app.parse, so they are locals that live as
// long as app is used, and nothing may read them before that.
int main(int argc, char** argv) {
    CLI::App app{kProgramHelp, "kuvalan-cli"};
    app.footer(kProgramFooter);
    // Exactly one command per run. The dispatch at the end relies on it.
    app.require_subcommand(1);
    app.set_version_flag("--version", "kuvalan-cli " + std::string(kuv::texts::version));
    // Replaces CLI11's own wording; app.exit prints this text for a usage error.
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return "kuvalan-cli: " + std::string(e.what()) + "\nRun with --help for the usage.\n";
    });

    // Each command has its own variables, even where the types are the same, so no option can
    // reach another command's run.
    CommonOptions calcOptions;
    MethodOptions calcMethod;
    std::string calcFile;
    CLI::App* calc = app.add_subcommand("calc", "Check and recalculate a document");
    addCommonOptions(*calc, calcOptions);
    addMethodOptions(*calc, calcMethod);
    calc->add_option("FILE", calcFile, "The document (.kuv)")->required();
    calc->footer(kCalcFooter);

    CommonOptions compareOptions;
    std::string currentFile, otherFile;
    CLI::App* compare =
        app.add_subcommand("compare", "Compare a document's indexes with another document file's");
    addCommonOptions(*compare, compareOptions);
    compare->add_option("CURRENT", currentFile, "The current document (.kuv): old data")
        ->required();
    compare->add_option("OTHER", otherFile, "The other document file (.kuv): new data")->required();
    compare->footer(kCompareFooter);

    CommonOptions checkOptions;
    std::string checkFile;
    CLI::App* check = app.add_subcommand("check", "Run the quick checks on a document");
    addCommonOptions(*check, checkOptions);
    check->add_option("FILE", checkFile, "The document (.kuv)")->required();
    check->footer(kCheckFooter);

    ExampleOptions exampleOptions;
    CLI::App* example = app.add_subcommand("example", "Write a random example document");
    example->add_option("--customers", exampleOptions.customers,
                        "Customer requirements, 3 to 15 (default 15)")
        ->check(kuv::cli::wholeNumberFrom(3, 15));
    example->add_option("--technicals", exampleOptions.technicals,
                        "Technical requirements, 3 to 20 (default 20)")
        ->check(kuv::cli::wholeNumberFrom(3, 20));
    // The two numbers are the choices runExample can translate into a shape.
    example->add_option("--competitors", exampleOptions.competitors,
                        "Rated competitors, 1 or 2 (default 2)")
        ->check(CLI::IsMember({1, 2}));
    // The target is an optional, so it stays empty when --seed is not given and the clock is used.
    example->add_option("--seed", exampleOptions.seed,
                        "Seed of the random numbers (default: from the clock)")
        ->check(seedCheck)
        ->type_name("UINT64");
    example->add_option("--lang", exampleOptions.lang, std::string("Language of names and captions ") + kuv::cli::languageDefault)
        ->check(CLI::IsMember({"zh", "en"}));
    example->add_option("-o,--output", exampleOptions.file, "The document to write (.kuv)")
        ->type_name("FILE")
        ->required();
    example->footer(kExampleFooter);

    kuv::cli::ExportOptions exportOptions;
    CLI::App* exportCommand = kuv::cli::addExportCommand(app, exportOptions);

    kuv::cli::WeighOptions weighOptions;
    CLI::App* weigh = kuv::cli::addWeighCommand(app, weighOptions);
    kuv::cli::TeamOptions teamOptions;
    CLI::App* team = kuv::cli::addTeamCommand(app, teamOptions);

    kuv::cli::ImportOptions importOptions;
    CLI::App* importCommand = kuv::cli::addImportCommand(app, importOptions);

    kuv::cli::DeployOptions deployOptions;
    CLI::App* deploy = kuv::cli::addDeployCommand(app, deployOptions);

    kuv::cli::RobustnessOptions robustnessOptions;
    CLI::App* robustness = kuv::cli::addRobustnessCommand(app, robustnessOptions);

    // The first word names the command: "help [COMMAND]" shows a help, and a word that is no
    // command is named as such (CLI11 would only say that a command is missing).
    if (argc >= 2 && argv[1][0] != '-') {
        // A first argument that begins with a dash, such as --help or --version, skips this block
        // and goes straight to the parser, as does an empty command line.
        const std::string word = argv[1];
        if (word == "help") {
            if (argc == 2) {
                std::fputs(app.help().c_str(), stdout);
                return 0;
            }
            try {
                // Throws OptionNotFound for an unknown name, which the handler below turns into
                // the list of commands.
                const CLI::App* command = app.get_subcommand(argv[2]);
                std::fputs(command->help().c_str(), stdout);
                // 'help calc' gives 0. With more words, as in 'help calc check', the first
                // command's help is still printed, but the status is 2.
                return argc == 3 ? 0 : 2;
            } catch (const CLI::OptionNotFound&) {
                std::fprintf(stderr, "kuvalan-cli: help: no command '%s'.\n%s", argv[2],
                             commandList(app).c_str());
                return 2;
            }
        }
        try {
            // Called only for the exception it throws when the word is no command; the command it
            // returns is not needed.
            app.get_subcommand(word);
        } catch (const CLI::OptionNotFound&) {
            std::fprintf(stderr, "kuvalan-cli: '%s' is no command.\n%s", word.c_str(),
                         commandList(app).c_str());
            return 2;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help, the version or the error message and returns 0 for the first
        // two. CLI11's error codes, such as 105 for a failed validation, are all folded into the 2
        // that the help promises.
        return app.exit(e) == 0 ? 0 : 2;  // help asked for, or a usage error
    }
    // Only two dashes are refused, as standard input cannot be read twice. Naming the same file
    // twice is allowed and compares it with itself.
    if (compare->parsed() && currentFile == otherFile && currentFile == "-") {
        std::fputs("kuvalan-cli: standard input (-) can be only one of the two files.\n", stderr);
        return 2;
    }
    if (calc->parsed()) return runCalc(calcOptions, calcMethod, calcFile);
    if (example->parsed()) return runExample(exampleOptions);
    if (exportCommand->parsed()) {
        kuv::HouseDocument doc;
        const bool en = exportOptions.english();
        if (!openDocument(doc, exportOptions.file, en)) return 2;
        // The argument is evaluated before runExport begins and doc is passed by reference, so the
        // export sees the recalculated values.
        return kuv::cli::runExport(exportOptions, doc, recalculateOpened(doc, en));
    }
    if (check->parsed()) return runCheck(checkOptions, checkFile);
    if (weigh->parsed()) return runWeighCommand(weighOptions);
    if (team->parsed()) return runTeamCommand(teamOptions);
    // No openDocument here: IN is JSON or CSV, and runImport reads it itself.
    if (importCommand->parsed()) return kuv::cli::runImport(importOptions);
    if (deploy->parsed()) {
        kuv::HouseDocument doc;
        const bool en = deployOptions.english();
        if (!openDocument(doc, deployOptions.file, en)) return 2;
        // Deploying needs to know just whether the recalculation got through, not what was
        // refused; those values have already been named on standard error.
        return kuv::cli::runDeploy(deployOptions, doc, recalculateOpened(doc, en).completed);
    }
    if (robustness->parsed()) {
        kuv::HouseDocument doc;
        const bool en = robustnessOptions.english();
        if (!openDocument(doc, robustnessOptions.file, en)) return 2;
        return kuv::cli::runRobustness(robustnessOptions, doc,
                                       recalculateOpened(doc, en).completed);
    }
    // compare is what remains, since parsing let exactly one command through. A new command needs
    // its own test above this line, or it would run compare with empty paths.
    return runCompare(compareOptions, currentFile, otherFile);
}

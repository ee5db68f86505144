#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/calc_report.h"
#include "cli/compare_report.h"
#include "core/calc/comparison.h"
#include "core/calc/recalculation.h"
#include "core/io/document_file.h"

namespace {

constexpr const char* kProgramHelp =
    "Checks and compares Kuvalan documents (.kuv) without the editor.\n";
constexpr const char* kProgramFooter =
    "Run 'kuvalan-cli COMMAND --help' for what a command prints and its exit status.\n"
    "A command line that cannot be understood exits with status 2.";

constexpr const char* kCalcFooter =
    "Reads a Kuvalan document, checks every input as the editor does and recalculates the\n"
    "improvement ratios, weights, technical importances and both indexes. Prints the results as\n"
    "the editor would show them: a readable table, or one JSON object with --json. Messages are\n"
    "Chinese unless --lang en is given.\n"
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

struct CommonOptions {
    bool json = false;
    std::string lang = "zh";
    bool english() const { return lang == "en"; }
};

void addCommonOptions(CLI::App& command, CommonOptions& options) {
    command.add_flag("--json", options.json, "Print one JSON object instead of a table");
    command.add_option("--lang", options.lang, "Language of messages and captions (default zh)")
        ->check(CLI::IsMember({"zh", "en"}));
}

void printFailure(const kuv::FileResult& result, const std::string& path, bool english) {
    std::fprintf(stderr, "%s\n", kuv::cli::fileFailureMessage(result, path, english).c_str());
}

// As the editor opens a document; false (after saying why) when it cannot be opened.
bool openDocument(kuv::HouseDocument& doc, const std::string& path, bool english) {
    doc.unitWidth = 18;
    const kuv::FileResult read =
        kuv::loadDocumentFile(doc, path, kuv::ScreenMetrics{}, kuv::LayoutContext{{}, english, 8});
    if (!read.ok()) printFailure(read, path, english);
    return read.ok();
}

// The recalculation that follows opening a document in the editor, the cursor on no name cell.
kuv::RecalcOutcome recalculateOpened(kuv::HouseDocument& doc) {
    return kuv::recalculate(doc, {false, {}});
}

int runCalc(const CommonOptions& options, const std::string& path) {
    const bool en = options.english();
    kuv::HouseDocument doc;
    if (!openDocument(doc, path, en)) return 2;
    const kuv::RecalcOutcome outcome = recalculateOpened(doc);
    const std::string report = options.json ? kuv::cli::calcReportJson(doc, outcome, en)
                                            : kuv::cli::calcReportTable(doc, outcome, en);
    std::fputs(report.c_str(), stdout);
    return outcome.rejections.empty() ? 0 : 1;
}

int runCompare(const CommonOptions& options, const std::string& currentPath,
               const std::string& otherPath) {
    const bool en = options.english();
    kuv::HouseDocument doc;
    if (!openDocument(doc, currentPath, en)) return 2;
    kuv::FileFailure failure;
    const kuv::IniFile other = kuv::loadIniFile(otherPath, &failure);
    if (!failure.reason.empty()) {
        printFailure({kuv::FileStatus::CannotRead, failure.reason, failure.refusal}, otherPath, en);
        return 2;
    }
    const std::optional<kuv::DocumentShape> otherShape = kuv::comparisonShapeOf(other);
    if (!otherShape) {  // the window refuses it without a word; here the caller learns why
        printFailure({kuv::FileStatus::ShapeRefused, {}, {}}, otherPath, en);
        return 2;
    }
    const kuv::RecalcOutcome outcome = recalculateOpened(doc);
    const kuv::cli::Comparison comparison =
        kuv::cli::compareDocuments(doc, outcome, other, *otherShape, en);
    const std::string report = options.json ? kuv::cli::compareReportJson(comparison, en)
                                            : kuv::cli::compareReportTable(comparison, en);
    std::fputs(report.c_str(), stdout);
    return kuv::cli::compareExitStatus(comparison);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{kProgramHelp, "kuvalan-cli"};
    app.footer(kProgramFooter);
    app.require_subcommand(1);
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return "kuvalan-cli: " + std::string(e.what()) + "\nRun with --help for the usage.\n";
    });

    CommonOptions calcOptions;
    std::string calcFile;
    CLI::App* calc = app.add_subcommand("calc", "Check and recalculate a document");
    addCommonOptions(*calc, calcOptions);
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

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;  // help asked for, or a usage error
    }
    if (calc->parsed()) return runCalc(calcOptions, calcFile);
    return runCompare(compareOptions, currentFile, otherFile);
}

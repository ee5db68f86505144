/*
 * Turns an opened, recalculated document into CSV, JSON or an XLSX workbook and writes it to a
 * file or standard output. addExportCommand binds the command line to the caller's ExportOptions;
 * after parsing, the caller opens and recalculates the document and hands it to runExport with the
 * outcome. runExport has exportBytes build the whole export in memory before it writes anything,
 * so a workbook that cannot be made never reaches OUT. Both ways of failing fill the same
 * FileFailure, from which one message on standard error is put together.
 */
#include "cli/export_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "cli/report_text.h"
#include "core/io/command_output.h"
#include "core/io/memo_file.h"
#include "core/output/csv_export.h"
#include "core/output/json_export.h"
#include "core/output/xlsx_export.h"
#include "core/presentation/data_export_texts.h"
#include "core/presentation/texts.h"

namespace kuv::cli {

namespace {

constexpr const char* kExportFooter =
    "Reads a Kuvalan document as the editor opens it, recalculates it as 'calc' does and writes\n"
    "OUT:\n"
    "  csv   every cell of the House as the window shows it: one line per grid row, one field\n"
    "        per grid column; where a header label or the corner covers cells, its caption is\n"
    "        the text of the range's first cell. UTF-8 with a byte order mark, fields quoted\n"
    "        as RFC 4180 asks, CRLF line ends. A text that begins with = + - @, a tab or a\n"
    "        carriage return gets an apostrophe before it, so that no spreadsheet runs it as a\n"
    "        formula; numbers and the directions + and - stay as they are.\n"
    "  json  one object: \"inputs\" (the shape, the names of the rated roles, per customer\n"
    "        requirement its name, importance, ratings, sales point and relationship scores,\n"
    "        per technical requirement its name, direction and ratings, the correlations as\n"
    "        pairs of technical requirement numbers with \"+\" or \"-\", the corner captions,\n"
    "        the description, the row and roof heights, the pairwise judgements given with\n"
    "        \"missingJudgements\": \"estimated\", the calculation method and the team's votes)\n"
    "        and \"results\" (what 'calc --json' prints). Ratings list the\n"
    "        competitors, your company and the target, in the order of \"ratedRoles\". A value\n"
    "        is a number where its cell holds one, null where the cell is empty, and the cell's\n"
    "        text otherwise.\n"
    "Fixed texts and messages follow --lang or the environment. A value the recalculation\n"
    "refuses is reported on standard error and exported as the editor then shows it. OUT is\n"
    "replaced as a whole or not at all; it is never FILE itself. FILE - reads the document\n"
    "from standard input, -o - writes to standard output.\n"
    "\n"
    "Exit status: 0 when OUT was written, 1 when OUT cannot be written, 2 when FILE cannot be\n"
    "read or is refused, or for a usage error.";

}  // namespace

// CLI11 keeps references to the members of options, so the struct must outlive the parsing of app.
// The returned command belongs to app; the caller asks its parsed() to learn whether 'export' was
// chosen.
CLI::App* addExportCommand(CLI::App& app, ExportOptions& options) {
    CLI::App* command =
        app.add_subcommand("export", "Write a document as CSV, JSON or a calculating XLSX workbook");
    // The match is exact, so "JSON" is refused. exportBytes relies on this list: it tests for xlsx
    // and json and takes whatever is left as csv, so a new format needs a branch there too.
    command->add_option("--format", options.format, "csv, json or xlsx")
        ->check(CLI::IsMember({"csv", "json", "xlsx"}))
        ->required();
    command->add_option("--lang", options.lang, std::string("Language of captions and messages ") + languageDefault)
        ->check(CLI::IsMember({"zh", "en"}));
    command->add_option("FILE", options.file, "The document (.kuv)")->required();
    command->add_option("-o,--output", options.output, "The file to write")
        ->type_name("OUT")
        ->required();
    command->footer(kExportFooter);
    return command;
}

std::optional<std::string> exportBytes(const HouseDocument& doc, const RecalcOutcome& outcome,
                                       const ExportOptions& options, FileFailure* failure) {
    const bool en = options.english();
    // The workbook also carries the memo, which is read from the file by its path. A document from
    // standard input has no path to go back to, so its memo is passed as an empty text.
    if (options.format == "xlsx")
        return documentXlsx(doc, options.file == "-" ? std::string() : readMemo(options.file), en,
                            failure);
    // The outcome goes to the JSON alone, which has a "results" part; the CSV is made from the
    // document's cells.
    return options.format == "json" ? documentJson(doc, outcome, en) : documentCsv(doc, en);
}

int runExport(const ExportOptions& options, const HouseDocument& doc,
              const RecalcOutcome& outcome) {
    const bool en = options.english();
    FileFailure failure;
    const std::optional<std::string> bytes = exportBytes(doc, outcome, options, &failure);
    // The test for missing bytes comes first, so *bytes is not touched when the workbook failed.
    if (!bytes || !writeCommandOutput(options.output, options.file, *bytes, &failure)) {
        std::string message = std::string(texts::dataExportFailed.pick(en)) + options.output;
        const std::string reason = failureReason(failure, en);
        // Without a known reason the message ends after the output path.
        if (!reason.empty()) message += std::string(texts::failureReason.pick(en)) + reason;
        std::fprintf(stderr, "%s\n", plainLines(message).c_str());
        return 1;
    }
    return 0;
}

}  // namespace kuv::cli

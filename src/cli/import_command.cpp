/*
 * Makes a new document from a JSON export or a CSV table. runImport reads the whole input, has the
 * reader for the chosen format fill an empty HouseDocument, recalculates it and writes it out.
 * Input that cannot be read and content that is refused both end with status 2 before the output
 * is touched; status 1 is left for a failed write. Unlike the commands that take a .kuv file, this
 * one opens its input itself, so its caller has only to parse the options.
 */
#include "cli/import_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "cli/report_text.h"
#include "core/calc/recalculation.h"
#include "core/io/command_output.h"
#include "core/io/document_file.h"
#include "core/output/csv_import.h"
#include "core/output/json_export.h"
#include "core/presentation/texts.h"

namespace kuv::cli {

namespace {

constexpr const char* kImportFooter =
    "Makes a Kuvalan document from IN. With --format json, IN is what 'export --format json'\n"
    "writes, or its \"inputs\" object alone: the shape, the names, every value typed, the\n"
    "correlations, the captions, the description, the heights, the judgements, the method and\n"
    "the team's votes (the last four may be missing: an export made before them). Every value is checked as the editor's reader checks it, and as the\n"
    "editor checks what is typed (an importance of 0.1 to 10, a score of 9, 3 or 1, ...): a\n"
    "value it would refuse is named by its place. The computed values are worked out anew. An\n"
    "export imported again gives the document as the editor saves it, byte for byte.\n"
    "With --format csv, IN is a House as typed in a spreadsheet: line 1 a caption, the word\n"
    "for importance, then the technical requirements' names; each further line a customer\n"
    "requirement's name, its importance (empty, or 0.1 to 10 written with digits) and a\n"
    "relationship (9, 3, 1 or empty) per technical requirement. Commas, semicolons or tabs,\n"
    "quoted fields; UTF-8 with or without BOM, or GB18030; names of one line without control\n"
    "characters. 3 to 15 customer and 3 to 20 technical requirements\n"
    "(fewer are filled up with unnamed ones); everything else as the template has it. A\n"
    "refused value is named by line and column.\n"
    "OUT is written anew, atomically; it is never IN itself, and - writes to standard output.\n"
    "IN - reads standard input.\n"
    "\n"
    "Exit status: 0 when written, 1 when OUT cannot be written, 2 when IN cannot be read or is\n"
    "refused (the message says why and where), or for a usage error.";

}  // namespace

// Parsing writes into options by reference, so the struct has to live until runImport has used it.
CLI::App* addImportCommand(CLI::App& app, ImportOptions& options) {
    CLI::App* command =
        app.add_subcommand("import", "Make a document from a JSON export or a CSV table");
    // runImport tests for csv alone and reads anything else as JSON, which holds as long as this
    // list has just these two words.
    command->add_option("--format", options.format, "What IN holds: json or csv")
        ->required()
        ->check(CLI::IsMember({"json", "csv"}));
    command->add_option("IN", options.file, "The file to read")->required();
    command->add_option("-o,--output", options.output, "The document to write (.kuv)")
        ->type_name("OUT")
        ->required();
    command->add_option("--lang", options.lang, std::string("Language of messages and captions ") + languageDefault)
        ->check(CLI::IsMember({"zh", "en"}));
    command->footer(kImportFooter);
    return command;
}

int runImport(const ImportOptions& options) {
    const bool en = options.english();
    FileFailure failure;
    const std::optional<std::string> bytes = readCommandInput(options.file, &failure);
    if (!bytes) {
        // The failure is wrapped as a CannotRead result because fileFailureMessage takes a
        // FileResult.
        std::fprintf(stderr, "%s\n",
                     fileFailureMessage(failedWith(FileStatus::CannotRead, std::move(failure)),
                                        options.file, en)
                         .c_str());
        return 2;
    }
    HouseDocument doc;
    // The width is set before a reader lays out the document. The 18 here and the 8 in the context
    // are the same values main.cpp uses to open a .kuv file; change them together.
    doc.unitWidth = 18;
    const LayoutContext context{{}, en, 8};
    // An empty refusal stands for success, so a reader that fails must leave a text here.
    std::string refusal;
    if (options.format == "csv") {
        // This failure hides the FileFailure of the same name for the length of the branch; the
        // JSON branch does the same with its own type.
        CsvImportFailure failure;
        if (!readDocumentCsv(doc, *bytes, ScreenMetrics{}, context, &failure))
            refusal = csvImportFailureText(failure, en);
    } else {
        JsonReadFailure failure;
        if (!readDocumentJson(doc, *bytes, ScreenMetrics{}, context, &failure))
            refusal = jsonReadFailureText(failure, en);
    }
    if (!refusal.empty()) {
        std::fprintf(stderr, "%s: %s\n", options.file.c_str(), refusal.c_str());
        return 2;
    }
    // The readers supply the inputs; the weights and other computed values come from this step, so
    // it has to precede the write.
    recalculate(doc, {});
    // The input path goes along because OUT must never be IN itself, as the help promises.
    if (!writeNewDocument(doc, options.output, options.file, en)) return 1;
    return 0;
}

}  // namespace kuv::cli

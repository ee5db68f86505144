#include "cli/import_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "cli/report_text.h"
#include "core/calc/recalculation.h"
#include "core/io/command_output.h"
#include "core/io/document_file.h"
#include "core/io/ini_file.h"
#include "core/io/text_codec.h"
#include "core/output/json_export.h"
#include "core/presentation/texts.h"

namespace kuv::cli {

namespace {

constexpr const char* kImportFooter =
    "Makes a Kuvalan document from IN. With --format json, IN is what 'export --format json'\n"
    "writes, or its \"inputs\" object alone: the shape, the names, every value typed, the\n"
    "correlations, the captions, the description, the heights and the judgements (the last two\n"
    "may be missing). Every value is checked as the editor's reader checks it; the computed\n"
    "values are worked out anew. An export imported again gives the document as the editor\n"
    "saves it, byte for byte. OUT is written anew, atomically; it is never IN itself, and -\n"
    "writes to standard output. IN - reads standard input.\n"
    "\n"
    "Exit status: 0 when written, 1 when OUT cannot be written, 2 when IN cannot be read or is\n"
    "refused (the message says why and where), or for a usage error.";

}  // namespace

CLI::App* addImportCommand(CLI::App& app, ImportOptions& options) {
    CLI::App* command = app.add_subcommand("import", "Make a document from a JSON export");
    command->add_option("--format", options.format, "What IN holds: json")
        ->required()
        ->check(CLI::IsMember({"json"}));
    command->add_option("IN", options.file, "The file to read")->required();
    command->add_option("-o,--output", options.output, "The document to write (.kuv)")
        ->type_name("OUT")
        ->required();
    command->add_option("--lang", options.lang, "Language of messages and captions (default zh)")
        ->check(CLI::IsMember({"zh", "en"}));
    command->footer(kImportFooter);
    return command;
}

int runImport(const ImportOptions& options) {
    const bool en = options.english();
    FileFailure failure;
    const std::optional<std::string> bytes = readCommandInput(options.file, &failure);
    if (!bytes) {
        std::fprintf(stderr, "%s\n",
                     fileFailureMessage(failedWith(FileStatus::CannotRead, std::move(failure)),
                                        options.file, en)
                         .c_str());
        return 2;
    }
    HouseDocument doc;
    doc.unitWidth = 18;
    JsonReadFailure refusal;
    if (!readDocumentJson(doc, *bytes, ScreenMetrics{}, LayoutContext{{}, en, 8}, &refusal)) {
        std::fprintf(stderr, "%s: %s\n", options.file.c_str(),
                     jsonReadFailureText(refusal, en).c_str());
        return 2;
    }
    recalculate(doc, {});
    IniFile file;  // a new document: nothing of an earlier file at OUT is kept
    writeDocument(doc, file);
    if (!writeCommandOutput(options.output, options.file, utf8ToGb18030(file.serialize()),
                            &failure)) {
        std::string message = std::string(texts::saveFailed.pick(en)) + options.output;
        if (const std::string reason = failureReason(failure, en); !reason.empty())
            message += std::string(texts::failureReason.pick(en)) + reason;
        std::fprintf(stderr, "%s\n", plainLines(message).c_str());
        return 1;
    }
    return 0;
}

}  // namespace kuv::cli

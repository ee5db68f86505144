#pragma once

#include <optional>
#include <string>

#include "cli/environment_language.h"

#include "core/io/file_access.h"

#include "core/calc/recalculation.h"
#include "core/matrix/house_document.h"

namespace CLI {
class App;
}

namespace kuv::cli {

struct ExportOptions {
    std::string format;  // "csv", "json" or "xlsx"
    std::string lang = environmentLanguage();
    std::string file;
    std::string output;
    bool english() const { return lang == "en"; }
};

// Adds 'export' with its options and help to the command line.
CLI::App* addExportCommand(CLI::App& app, ExportOptions& options);

// The bytes 'export' writes for an opened and recalculated document; nullopt with the reason
// when the workbook cannot be made.
std::optional<std::string> exportBytes(const HouseDocument& doc, const RecalcOutcome& outcome,
                                       const ExportOptions& options, FileFailure* failure);

// Writes the export of the opened document into options.output, replacing it as a whole or not
// at all. Refused values are reported on standard error. Returns the exit status: 0 written,
// 1 the output cannot be written.
int runExport(const ExportOptions& options, const HouseDocument& doc, const RecalcOutcome& outcome);

}  // namespace kuv::cli

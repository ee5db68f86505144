#pragma once

#include <string>

#include "cli/environment_language.h"

namespace CLI {
class App;
}

namespace kuv::cli {

struct ImportOptions {
    std::string format;  // "json" or "csv"
    std::string file;
    std::string output;
    std::string lang = environmentLanguage();
    bool english() const { return lang == "en"; }
};

// Adds 'import' with its options and help to the command line.
CLI::App* addImportCommand(CLI::App& app, ImportOptions& options);

// Reads options.file and writes the document it holds into options.output, as a new file.
// Returns the exit status.
int runImport(const ImportOptions& options);

}  // namespace kuv::cli

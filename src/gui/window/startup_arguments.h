#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "core/output/house_export_format.h"

namespace kuv {

// What the program was asked to do when it was started.
struct StartupArguments {
    QString file;               // a document to open, as an absolute path; empty for none
    bool startupBench = false;  // report the time to the first painted window, then quit
    // --export: write the document's House into `exportOutput` (absolute) instead of showing it.
    std::optional<HouseExportFormat> exportFormat;
    QString exportOutput;
    QString error;  // a usage error to report instead of starting
};

// Reads the command line (the program name first):
// `kuvalan [FILE.kuv]` or `kuvalan --export pdf|svg|png FILE.kuv -o OUT`; for the export, FILE
// and OUT may be "-", standard input and output.
StartupArguments parseStartupArguments(const QStringList& arguments);

// The command line as the program will read it once the application has taken its own options
// (-platform, -style, -display, ...): read straight from `argv`, so that a usage error is told
// before anything needs a display.
QStringList argumentsBeforeApplication(int argc, char** argv);

// The usage lines printed with a usage error.
QString startupUsage();

// The text --help or --version asks for, read straight from the arguments: it is printed before
// anything needs a display. nullopt when neither is asked.
std::optional<std::string> informationRequest(int argc, char** argv);

}  // namespace kuv

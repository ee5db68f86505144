#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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
// `kuvalan [FILE.kuv]` or `kuvalan --export pdf|svg|png FILE.kuv -o OUT`.
StartupArguments parseStartupArguments(const QStringList& arguments);

// The usage lines printed with a usage error.
QString startupUsage();

}  // namespace kuv

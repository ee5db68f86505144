#pragma once

#include <QString>
#include <QStringList>

namespace kuv {

// What the program was asked to do when it was started.
struct StartupArguments {
    QString file;               // a document to open, as an absolute path; empty for none
    bool startupBench = false;  // report the time to the first painted window, then quit
    QString error;              // a usage error to report instead of starting
};

// Reads the command line (the program name first): `kuvalan [FILE.kuv]`.
StartupArguments parseStartupArguments(const QStringList& arguments);

}  // namespace kuv

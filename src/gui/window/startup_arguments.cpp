#include "gui/window/startup_arguments.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace kuv {

StartupArguments parseStartupArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("House of Quality editor"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A document to open."),
                                 QStringLiteral("[FILE.kuv]"));
    const QCommandLineOption bench(QStringLiteral("startup-bench"),
                                   QStringLiteral("Print the time to the first paint and quit."));
    parser.addOption(bench);
    StartupArguments result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    result.startupBench = parser.isSet(bench);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.error = QStringLiteral("Only one document can be opened at start-up.");
        return result;
    }
    // Relative to the folder the program was started in, which the file dialog may change.
    if (!files.isEmpty()) result.file = QFileInfo(files.first()).absoluteFilePath();
    return result;
}

}  // namespace kuv

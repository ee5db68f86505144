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
    const QCommandLineOption exportAs(
        QStringLiteral("export"),
        QStringLiteral("Write the document's House as a file of this format, without a window."),
        QStringLiteral("pdf|svg|png"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The file --export writes."),
                                    QStringLiteral("OUT"));
    parser.addOptions({bench, exportAs, output});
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

    if (!parser.isSet(exportAs)) {
        if (parser.isSet(output)) result.error = QStringLiteral("-o is only used with --export.");
        return result;
    }
    const QString format = parser.value(exportAs);
    result.exportFormat = parseHouseExportFormat(format.toStdString());
    if (!result.exportFormat)
        result.error = QStringLiteral("--export takes pdf, svg or png, not \"%1\".").arg(format);
    else if (result.file.isEmpty())
        result.error = QStringLiteral("--export needs the document to export.");
    else if (!parser.isSet(output) || parser.value(output).isEmpty())
        result.error = QStringLiteral("--export needs the file to write, given with -o.");
    else if (result.startupBench)
        result.error = QStringLiteral("--export and --startup-bench cannot be combined.");
    else
        result.exportOutput = QFileInfo(parser.value(output)).absoluteFilePath();
    return result;
}

QString startupUsage() {
    return QStringLiteral(
        "usage: kuvalan [FILE.kuv]\n"
        "       kuvalan --export pdf|svg|png FILE.kuv -o OUT");
}

}  // namespace kuv

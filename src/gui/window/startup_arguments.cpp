/*
 * Turns the raw command line into a help or version text, or into a record of what to open or
 * export. Two of the functions scan argv directly and need no application object; the list
 * argumentsBeforeApplication builds has the form parseStartupArguments expects, program name
 * first. Nothing here prints or exits: a usage error travels as text in the record's error field,
 * and the functions share no mutable state.
 */
#include "gui/window/startup_arguments.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/presentation/texts.h"

namespace kuv {

// On a usage error other fields may already be filled, for instance exportFormat when -o is
// missing, so a caller must look at error before using the rest.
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
    // parse() only reports a failure, such as an unknown option or a missing value; process()
    // would print the message and end the program itself.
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
    // Relative to the folder the program was started in, which the file dialog may change. "-"
    // (standard input) is for an export only.
    if (!files.isEmpty())
        result.file = files.first() == QLatin1String("-") ? files.first()
                                                          : QFileInfo(files.first()).absoluteFilePath();

    // Without --export the record leaves with exportFormat and exportOutput empty. A stray -o is
    // an error rather than being ignored, and it is reported ahead of a "-" file when both occur.
    if (!parser.isSet(exportAs)) {
        if (parser.isSet(output)) result.error = QStringLiteral("-o is only used with --export.");
        else if (result.file == QLatin1String("-"))
            result.error = QStringLiteral("Standard input (-) can only be exported.");
        return result;
    }
    const QString format = parser.value(exportAs);
    result.exportFormat = parseHouseExportFormat(format.toStdString());
    // The order of the tests decides which fault is told: with a refused format and no -o, only
    // the format is named. exportOutput is filled only after every test has passed, so it stays
    // empty on any error.
    if (!result.exportFormat)
        result.error = QStringLiteral("--export takes pdf, svg or png, not \"%1\".").arg(format);
    else if (result.file.isEmpty())
        result.error = QStringLiteral("--export needs the document to export.");
    else if (!parser.isSet(output) || parser.value(output).isEmpty())
        result.error = QStringLiteral("--export needs the file to write, given with -o.");
    else if (result.startupBench)
        result.error = QStringLiteral("--export and --startup-bench cannot be combined.");
    else if (parser.value(output) == QLatin1String("-"))
        result.exportOutput = parser.value(output);
    else
        result.exportOutput = QFileInfo(parser.value(output)).absoluteFilePath();
    return result;
}

// Example: `kuvalan -platform offscreen a.kuv` gives the list `kuvalan`, `a.kuv`. Unknown options
// are kept, so that parseStartupArguments can report them.
QStringList argumentsBeforeApplication(int argc, char** argv) {
    // The options Qt's application objects take out of the command line, with a value and without.
    static const std::string_view withValue[] = {
        "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
        "-qwindowtitle", "-qwindowicon", "-display", "-geometry", "-title", "-name", "-style",
        "-stylesheet", "-session", "-qdevicepixelratio", "-fn", "-font", "-bg", "-background",
        "-fg", "-foreground", "-btn", "-button", "-visual", "-cmap", "-im", "-inputstyle"};
    static const std::string_view alone[] = {"-reverse", "-widgetcount", "-nograb", "-dograb",
                                             "-sync", "-testability"};
    QStringList list;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // From "--" on, words are copied untouched, the "--" included: the parser needs it to take
        // a later `-style` as a file name instead of an option.
        if (i > 0 && argument == "--") {
            for (; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
            break;
        }
        if (i > 0) {
            // The character after the name must be "=", so `-stylesheet` does not match `-style`
            // by its prefix, while `--style=x` does once its first dash is dropped.
            const auto same = [&](std::string_view option) {
                // Qt takes "-style" and "--style" alike, and "-style=x" as one word.
                std::string_view word = argument.starts_with("--") ? argument.substr(1) : argument;
                return word == option ||
                       (word.starts_with(option) && word.size() > option.size() &&
                        word[option.size()] == '=');
            };
            if (std::any_of(std::begin(alone), std::end(alone), same)) continue;
            if (const auto* option = std::find_if(std::begin(withValue), std::end(withValue), same);
                option != std::end(withValue)) {
                // `-platform=offscreen` carries its value and uses up one word, `-platform
                // offscreen` two. If the value is missing at the end, i passes argc and the loop
                // simply stops.
                if (argument.find('=') == std::string_view::npos) ++i;  // the value follows
                continue;
            }
        }
        list << QString::fromLocal8Bit(argv[i]);
    }
    return list;
}

// The text ends without a line break; informationRequest adds its own before the details.
QString startupUsage() {
    return QStringLiteral(
        "Usage: kuvalan [FILE.kuv]\n"
        "  or:  kuvalan --export pdf|svg|png FILE.kuv -o OUT\n"
        "  or:  kuvalan --help | --version");
}

// The first match wins and nothing else is checked: `a.kuv b.kuv --version` yields the version,
// although parseStartupArguments would refuse two files.
std::optional<std::string> informationRequest(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // After "--" a word such as `--help` is a file name, matching how the parser reads it.
        if (argument == "--") break;
        if (argument == "--version") return "kuvalan " + std::string(texts::version) + "\n";
        if (argument == "--help" || argument == "-h")
            return startupUsage().toStdString() +
                   "\n\n"
                   "Opens FILE.kuv, or the start dialog without one.\n"
                   "\n"
                   "  --export FORMAT   Write the House of FILE.kuv as a pdf, svg or png file, without\n"
                   "                    a window and without a display, with the language, theme and\n"
                   "                    font size of the settings. FILE - reads the document from\n"
                   "                    standard input; -o - writes to standard output. OUT is never\n"
                   "                    FILE itself. Exit status: 0 written, 1 OUT cannot be written,\n"
                   "                    2 FILE cannot be read or is refused, or a usage error.\n"
                   "  -o, --output OUT  The file --export writes.\n"
                   "  -h, --help        This text.\n"
                   "  --version         The program's version.\n";
    }
    return std::nullopt;
}

}  // namespace kuv

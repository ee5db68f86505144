#include "gui/window/house_export_run.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "core/io/command_output.h"
#include "core/io/document_file.h"
#include "core/io/ini_file.h"
#include "core/io/settings_file.h"
#include "core/platform/dialogs.h"
#include "core/presentation/export_texts.h"
#include "core/presentation/texts.h"
#include "gui/io/document_commands.h"
#include "gui/document/document_session.h"
#include "gui/output/house_export_command.h"
#include "gui/platform/qt_clock.h"
#include "gui/presentation/presentation.h"
#include "gui/window/main_window.h"
#include "gui/window/startup_arguments.h"

namespace kuv {

namespace {

void printError(const std::string& text) {
    std::string line = text;
    for (std::size_t at = line.find("\r\n"); at != std::string::npos; at = line.find("\r\n", at))
        line.erase(at, 1);
    std::fprintf(stderr, "kuvalan: %s\n", line.c_str());
}

// Messages go to stderr; every question gets its safe answer and every file or input dialog is
// cancelled, so that nothing waits for a user.
class ConsoleDialogs : public Dialogs {
public:
    MessageAnswer message(const MessageRequest& request) override {
        printError(request.text);
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> inputText(const InputRequest&) override { return {}; }
};

}  // namespace

bool commandLineAsksForExport(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) return false;
        if (std::strcmp(argv[i], "--export") == 0 || std::strncmp(argv[i], "--export=", 9) == 0)
            return true;
    }
    return false;
}

std::unique_ptr<QTemporaryFile> chooseOffscreenPlatform() {
    // Qt's own notes (a missing runtime folder, what the offscreen platform cannot do) are not
    // for the user of a command: only its errors are told.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    // A platform the caller chose is kept; an empty one is none.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return nullptr;
    auto screens = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                    QStringLiteral("/kuvalan-screen-XXXXXX.json"));
    const QByteArray description =
        R"({"screens":[{"name":"export","x":0,"y":0,"width":1920,"height":1080,)"
        R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1.0}],"windowFrameMargins":false})";
    if (screens->open() && screens->write(description) == description.size() && screens->flush()) {
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" + QFile::encodeName(screens->fileName()));
        return screens;
    }
    // Without the description the offscreen screen is smaller, but there is still no display
    // to wait for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return nullptr;
}

int runHouseExport(const StartupArguments& arguments, const std::string& settingsPath) {
    // The window notes the day's update check and the restored settings in its settings file:
    // an export works on a copy, so that the user's file stays as it is.
    // The user's file is read as every settings file is (no pipe waited on, nothing larger than
    // a settings file can be), and the copy must be whole: a language or theme lost on the way
    // would give another picture without a word.
    QTemporaryDir scratch;
    const QString settingsCopy = scratch.filePath(QStringLiteral("config.ini"));
    FileFailure failure;
    const IniFile user = loadIniFile(settingsPath, &failure);
    if (!scratch.isValid() || !saveIniFile(user, settingsCopy.toStdString(), &failure)) {
        const bool en = user.value("Settings", "Lan") == "EN";
        if (!scratch.isValid()) failure.reason = scratch.errorString().toStdString();
        printError(std::string(texts::houseExportFailed.pick(en)) +
                   arguments.exportOutput.toStdString() +
                   std::string(texts::failureReason.pick(en)) + failureReason(failure, en));
        return 1;
    }
    SettingsFile settings(settingsCopy.toStdString());

    ConsoleDialogs dialogs;
    QtClock clock;
    DocumentSession session;
    Presentation presentation;
    MainWindow window({dialogs, clock, settings, session, presentation});
    // Laid out and painted as on the screen, but never shown on it.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    if (const QScreen* screen = QApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.show();
    // A document from standard input is opened as a file of the scratch folder.
    std::string documentPath = arguments.file.toStdString();
    if (documentPath == standardStreamName) {
        const std::optional<std::string> bytes = readCommandInput(documentPath, &failure);
        documentPath = scratch.filePath(QStringLiteral("stdin.kuv")).toStdString();
        if (!bytes || !writeFileAtomically(documentPath, *bytes, &failure)) {
            const bool en = presentation.isEnglish();
            printError(std::string(texts::openFailed.pick(en)) + "-" +
                       std::string(texts::failureReason.pick(en)) + failureReason(failure, en));
            return 2;
        }
    }
    if (!window.documentCommands().openPath(documentPath)) return 2;
    // Pending layout (the charts lay out their scenes lazily) settles; the event loop itself
    // never runs, so no timer of the window fires.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    auto* exporter = window.findChild<HouseExportCommand*>();
    const std::string out = arguments.exportOutput.toStdString();
    if (!exporter ||
        !exporter->write(*arguments.exportFormat, out, arguments.file.toStdString(), &failure)) {
        const bool en = presentation.isEnglish();
        const std::string reason = failureReason(failure, en);
        printError(std::string(texts::houseExportFailed.pick(en)) + out +
                   std::string(texts::failureReason.pick(en)) + reason);
        return 1;
    }
    return 0;
}

}  // namespace kuv

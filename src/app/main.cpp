#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "core/io/settings_file.h"
#include "gui/document/document_session.h"
#include "gui/platform/qt_clock.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/platform/qt_fonts.h"
#include "gui/presentation/qt_translations.h"
#include "gui/presentation/presentation.h"
#include "gui/window/house_export_run.h"
#include "gui/window/main_window.h"
#include "gui/window/startup_arguments.h"

namespace {

// Milliseconds since the kernel started this process, so that a start-up measurement includes
// loading the program and its libraries.
double msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), {});
    const auto close = content.rfind(')');
    if (close == std::string::npos) return -1;
    // Field 22 (starttime) counted from the state field, which is field 3.
    std::size_t pos = close + 2;
    for (int field = 3; field < 22; ++field) pos = content.find(' ', pos) + 1;
    const double startTicks = std::strtod(content.c_str() + pos, nullptr);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Reports the time from process start to the first painted main window, then quits.
class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::printf("startup_to_first_paint_ms %.1f\n", msSinceProcessStart());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<std::string> text = kuv::informationRequest(argc, argv)) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    // A usage error is told before anything needs a display.
    if (const kuv::StartupArguments early =
            kuv::parseStartupArguments(kuv::argumentsBeforeApplication(argc, argv));
        !early.error.isEmpty()) {
        std::fprintf(stderr, "kuvalan: %s\n%s\n", early.error.toLocal8Bit().constData(),
                     kuv::startupUsage().toLocal8Bit().constData());
        return 2;
    }
    // An export shows no window and needs no display: the platform is chosen before it starts.
    const std::unique_ptr<QTemporaryFile> exportScreen =
        kuv::commandLineAsksForExport(argc, argv) ? kuv::chooseOffscreenPlatform() : nullptr;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kuvalan"));
    // The desktop matches the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kuvalan.Kuvalan"));
    const kuv::StartupArguments arguments =
        kuv::parseStartupArguments(QCoreApplication::arguments());
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "kuvalan: %s\n%s\n", arguments.error.toLocal8Bit().constData(),
                     kuv::startupUsage().toLocal8Bit().constData());
        return 2;
    }
    kuv::installFontSubstitutions();
    const std::string settingsPath =
        kuv::settingsFilePath(QCoreApplication::applicationDirPath().toStdString());
    if (arguments.exportFormat) return kuv::runHouseExport(arguments, settingsPath);
    kuv::QtClock clock;
    kuv::QtDialogs dialogs;
    kuv::SettingsFile settings(settingsPath);
    // The document and the look outlive the window that shows them.
    kuv::DocumentSession session;
    kuv::Presentation presentation;
    // Qt's own dialogs and buttons speak the interface's language.
    kuv::QtTranslations qtTexts(presentation);
    kuv::MainWindow window({dialogs, clock, settings, session, presentation});
    dialogs.setOwner(&window);
    dialogs.setOwnerProvider([&window] { return window.dialogOwner(); });

    FirstPaintProbe probe;
    if (arguments.startupBench) window.installEventFilter(&probe);

    if (const QScreen* screen = QApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    window.start(arguments.file.toStdString());
    return app.exec();
}

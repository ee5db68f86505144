#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <string>

#include "bench/answering_dialogs.h"
#include "core/io/document_file.h"
#include "core/io/settings_file.h"
#include "gui/io/document_commands.h"
#include "gui/document/document_session.h"
#include "gui/platform/qt_clock.h"
#include "gui/presentation/presentation.h"
#include "gui/window/main_window.h"

// A main window shown over a 1920x1080 screen, with `document` saved beside its settings in a
// folder of its own; open() opens it as the Open command does.
struct ShownWindow {
    explicit ShownWindow(const kuv::HouseDocument& document,
                         kuv::MessageAnswer answer = kuv::MessageAnswer::Ok)
        : dialogs(answer), saved(kuv::saveDocumentFile(document, path).ok()) {
        window.setGeometry(0, 0, 1920, 1080);
        window.show();
        QCoreApplication::processEvents();
    }

    bool open() {
        if (!saved || !window.documentCommands().openPath(path)) return false;
        QCoreApplication::processEvents();
        return true;
    }

    AnsweringDialogs dialogs;
    kuv::QtClock clock;
    QTemporaryDir folder;
    kuv::SettingsFile settings{folder.filePath("config.ini").toStdString()};
    std::string path = folder.filePath("document.kuv").toStdString();
    bool saved;
    kuv::DocumentSession session;
    kuv::Presentation presentation;
    kuv::MainWindow window{{dialogs, clock, settings, session, presentation}, kuv::ScreenMetrics{}};
};

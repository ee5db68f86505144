#include "gui/io/document_commands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "core/presentation/texts.h"
#include "core/window/window_title.h"
#include "gui/calc/calculation_commands.h"
#include "gui/matrix/cell_edit_controller.h"
#include "gui/platform/qt_convert.h"
#include "gui/window/main_window.h"
#include "gui/window/status_area.h"
#include "gui/window/toolbar_row.h"

namespace kuv {

DocumentCommands::DocumentCommands(MainWindow& window) : QObject(&window), m_window(window) {
    m_window.bindCommand(MenuCommand::Open, this, [this] { open(); });
    m_window.bindCommand(MenuCommand::Save, this, [this] { save(); });
    m_window.bindCommand(MenuCommand::SaveAs, this, [this] { saveAs(); });
    ToolbarRow* bar = m_window.toolbarRow();
    bar->openAction()->setEnabled(true);
    connect(bar->openAction(), &QAction::triggered, this, [this] { open(); });
    connect(bar->saveAction(), &QAction::triggered, this, [this] { save(); });
    connect(&m_autosave, &QTimer::timeout, this, &DocumentCommands::autosave);
    m_window.setSaveForExit([this] { return save(); });
}

std::string DocumentCommands::timeOfDay() const {
    const LocalTime t = m_window.clock().now();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

bool DocumentCommands::open() {
    if (m_window.isModified()) {
        switch (m_window.askSaveChanges()) {
            case MessageAnswer::Yes:
                // A document that could not be written is not given up for another.
                if (!save()) return false;
                QApplication::processEvents();
                break;
            case MessageAnswer::No: break;
            default: return false;
        }
    }
    const auto path = m_window.dialogs().openFileName(
        {std::string(texts::fileFilter.pick(m_window.isEnglish())), QDir::currentPath().toStdString(),
         m_window.isEnglish()});
    if (!path) return false;
    return openPath(*path);
}

bool DocumentCommands::openPath(const std::string& path) {
    m_window.startTiming();
    m_window.calculation().clearMarks();
    m_window.showBusy();
    const FileResult result = m_window.loadDocument(path);
    m_window.hideBusy();
    if (!result.ok()) {
        m_window.showFileError(result.status == FileStatus::ShapeRefused ? texts::shapeRefused
                                                                         : texts::openFailed,
                               path, result.reason);
        return false;
    }
    m_window.setWindowTitle(toQString(documentTitle(path, m_window.isEnglish())));
    m_documentPath = path;
    m_openedPath = path;
    m_window.timingReport(texts::timeOpenFile);
    m_window.statusArea()->setField(2, {});
    m_window.toolbarRow()->saveAction()->setEnabled(false);
    m_window.calculation().recalculate(!m_window.cellEditor().namesFromLabels(), {});
    return true;
}

bool DocumentCommands::save() {
    if (m_documentPath.empty()) return saveAs();
    m_window.startTiming();
    if (!writeTo(m_documentPath)) return false;
    m_window.timingReport(texts::timeSaveFile);
    saved(m_documentPath, false);
    m_window.showInformation(texts::savedSuccessfully);
    return true;
}

bool DocumentCommands::saveAs() {
    const auto path = m_window.dialogs().saveFileName(
        {std::string(texts::fileFilter.pick(m_window.isEnglish())), QDir::currentPath().toStdString(),
         m_window.isEnglish()});
    if (!path) return false;
    m_window.startTiming();
    if (!writeTo(*path)) return false;
    m_window.timingReport(texts::timeSaveAs);
    saved(*path, false);
    m_window.showInformation(texts::savedSuccessfully);
    return true;
}

void DocumentCommands::autosave() {
    if (!m_documentPath.empty()) {
        // Every tick writes, modified or not.
        if (writeTo(m_documentPath)) saved(m_documentPath, true);
        return;
    }
    const auto path = m_window.dialogs().saveFileName(
        {std::string(texts::fileFilter.pick(m_window.isEnglish())), QDir::currentPath().toStdString(),
         m_window.isEnglish()});
    if (!path || !writeTo(*path)) return;  // cancelled: the dialog comes back at the next tick
    saved(*path, true);
    m_window.showInformation(texts::savedSuccessfully);
}

bool DocumentCommands::writeTo(const std::string& path) {
    const FileResult result = saveDocumentFile(m_window.document(), path);
    if (result.ok()) return true;
    m_window.showFileError(texts::saveFailed, path, result.reason);
    return false;
}

void DocumentCommands::saved(const std::string& path, bool automatic) {
    m_documentPath = path;
    m_window.setWindowTitle(toQString(documentTitle(path, m_window.isEnglish())));
    m_window.toolbarRow()->saveAction()->setEnabled(false);
    const TextPair& label = automatic ? texts::lastSaveAutosave : texts::lastSaveManual;
    m_window.statusArea()->setField(2, toQString(std::string(label.pick(m_window.isEnglish())) +
                                                 timeOfDay()));
}

void DocumentCommands::setAutosavePeriod(int periodMs) {
    m_autosave.stop();
    if (periodMs > 0) m_autosave.start(periodMs);
}

}  // namespace kuv

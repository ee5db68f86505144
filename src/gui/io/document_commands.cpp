#include "gui/io/document_commands.h"

#include <QAction>
#include <QApplication>

#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "core/presentation/texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/document/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

DocumentCommands::DocumentCommands(const Parts& parts, MenuActions& menus, QAction* toolbarOpen,
                                   QAction* toolbarSave, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::Open, this, [this] { open(); });
    menus.bind(MenuCommand::Save, this, [this] { save(); });
    menus.bind(MenuCommand::SaveAs, this, [this] { saveAs(); });
    toolbarOpen->setEnabled(true);
    menus.connectCommand(toolbarOpen, this, [this] { open(); });
    menus.connectCommand(toolbarSave, this, [this] { save(); });
    connect(&m_autosave, &QTimer::timeout, this, &DocumentCommands::autosave);
    // Queued: the end of the edit is processed first, and Tab has opened the next editor.
    connect(&parts.session, &DocumentSession::editClosed, this, &DocumentCommands::editClosed,
            Qt::QueuedConnection);
}

const std::string& DocumentCommands::documentPath() const {
    return m_parts.session.documentPath();
}

const std::string& DocumentCommands::openedPath() const { return m_parts.session.openedPath(); }

bool DocumentCommands::open() { return settleUnsavedChanges() && chooseAndOpen(); }

bool DocumentCommands::settleUnsavedChanges() {
    DocumentSession& session = m_parts.session;
    session.commitPendingEdit();
    if (!session.isModified()) return true;
    switch (m_parts.dialogs.askSaveChanges()) {
        case MessageAnswer::Yes:
            // A document that could not be written is not given up for another.
            if (!save()) return false;
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        case MessageAnswer::No: return true;
        default: return false;
    }
}

bool DocumentCommands::chooseAndOpen() {
    const auto path = m_parts.dialogs.openFileName();
    if (!path) return false;
    return openPath(*path);
}

bool DocumentCommands::openPath(const std::string& path, bool keepLastSave) {
    DocumentSession& session = m_parts.session;
    OperationStatus& status = m_parts.status;
    session.commitPendingEdit();
    status.startTiming();
    m_parts.calculation.clearMarks();
    status.showBusy();
    const Presentation& look = m_parts.presentation;
    const FileResult result =
        session.open(path, m_parts.metrics, {look.theme(), look.isEnglish(), look.fontSize()},
                     keepLastSave);
    status.hideBusy();
    if (!result.ok()) {
        m_parts.dialogs.fileError(result.status == FileStatus::ShapeRefused ? texts::shapeRefused
                                                                            : texts::openFailed,
                                  path, fileFailureReason(result, m_parts.presentation.isEnglish()));
        return false;
    }
    status.timingReport(texts::timeOpenFile);
    m_parts.calculation.recalculate();
    return true;
}

bool DocumentCommands::save() {
    m_parts.session.commitPendingEdit();
    const std::string path = m_parts.session.documentPath();
    if (path.empty()) return saveAs();
    bool saveAsInstead = false;
    if (!mayReplaceChangedFile(saveAsInstead)) return saveAsInstead && saveAs();
    m_parts.status.startTiming();
    if (!writeTo(path, false)) return false;
    m_parts.status.timingReport(texts::timeSaveFile);
    m_parts.dialogs.information(texts::savedSuccessfully);
    return true;
}

bool DocumentCommands::saveAs() {
    m_parts.session.commitPendingEdit();
    const auto path = m_parts.dialogs.saveFileName();
    if (!path) return false;
    m_parts.status.startTiming();
    if (!writeTo(*path, false)) return false;
    m_parts.status.timingReport(texts::timeSaveAs);
    m_parts.dialogs.information(texts::savedSuccessfully);
    return true;
}

bool DocumentCommands::mayReplaceChangedFile(bool& saveAsInstead) {
    DocumentSession& session = m_parts.session;
    if (!session.fileChangedOnDisk()) return true;
    const bool en = m_parts.presentation.isEnglish();
    const std::string question = std::string(texts::changedOnDisk.pick(en)) +
                                 session.documentPath() +
                                 std::string(texts::changedOnDiskChoice.pick(en));
    switch (m_parts.dialogs.ask(question, texts::captionWarning, MessageButtons::YesNoCancel,
                                MessageIcon::Warning)) {
        case MessageAnswer::Yes: return true;
        case MessageAnswer::No: saveAsInstead = true; return false;
        default: return false;
    }
}

void DocumentCommands::autosave() {
    // A tick that comes while a dialog waits for the user (the previous tick's save dialog, a
    // message) would stack a second dialog on the first: that tick is skipped.
    if (m_autosaving || QApplication::activeModalWidget()) return;
    // A tick never ends or disturbs what is being typed: it waits for the end of the edit.
    if (m_parts.session.isEditing()) {
        m_tickWaiting = true;
        return;
    }
    runAutosave();
}

void DocumentCommands::editClosed() {
    if (!m_tickWaiting) return;
    if (!isAutosaveRunning()) {
        m_tickWaiting = false;
        return;
    }
    DocumentSession& session = m_parts.session;
    // Tab has opened the next cell's editor: a document with a file is written as it stands,
    // with every edit ended so far and the editor left alone; the save dialog of an untitled
    // one would take the keyboard from it and waits on.
    if (session.isEditing() && session.documentPath().empty()) return;
    if (m_autosaving || QApplication::activeModalWidget()) return;
    m_tickWaiting = false;
    runAutosave();
}

void DocumentCommands::runAutosave() {
    m_autosaving = true;
    autosaveNow();
    m_autosaving = false;
}

void DocumentCommands::autosaveNow() {
    DocumentSession& session = m_parts.session;
    OperationStatus& status = m_parts.status;
    const bool en = m_parts.presentation.isEnglish();
    const std::string path = session.documentPath();
    if (!path.empty()) {
        // Someone else's work in the file is not replaced without the user's word.
        if (session.fileChangedOnDisk()) {
            status.note(std::string(texts::autosaveSkippedChanged.pick(en)));
            return;
        }
        // Every tick writes, modified or not. A message box would end an edit that Tab has
        // opened: a failure then goes to the status bar.
        if (!session.isEditing()) {
            writeTo(path, true);
            return;
        }
        const FileResult result = session.save(path, true, m_parts.clock.now());
        if (!result.ok())
            status.note(std::string(texts::autosaveFailed.pick(en)) +
                        fileFailureReason(result, en));
        return;
    }
    const auto chosen = m_parts.dialogs.saveFileName();
    if (!chosen || !writeTo(*chosen, true)) return;  // cancelled: the dialog comes back next tick
    m_parts.dialogs.information(texts::savedSuccessfully);
}

bool DocumentCommands::writeTo(const std::string& path, bool automatic) {
    const FileResult result = m_parts.session.save(path, automatic, m_parts.clock.now());
    if (result.ok()) return true;
    m_parts.dialogs.fileError(texts::saveFailed, path,
                              fileFailureReason(result, m_parts.presentation.isEnglish()));
    return false;
}

void DocumentCommands::setAutosavePeriod(int periodMs) {
    m_autosave.stop();
    if (periodMs > 0) m_autosave.start(periodMs);
}

}  // namespace kuv

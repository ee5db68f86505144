/*
 * Ties the start dialog to the commands that replace the document and to the folder whose files it
 * lists. The dialog is created on first need and kept, so code that can run before then checks the
 * pointer. Each command that replaces the document first settles unsaved changes, then blocks the
 * dialog's input while it works, and returns whether a document came of it; the dialog's signal
 * handlers hide the dialog on true. The list and the sizes caption are refilled from their sources
 * when the session or the recent documents signal a change.
 */
#include "gui/window/start_dialog_controller.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

#include "core/base/text_codec.h"
#include "core/io/document_folder.h"
#include "core/io/file_access.h"
#include "core/io/recent_documents.h"
#include "core/io/settings_file.h"
#include "core/platform/dialogs.h"
#include "core/presentation/start_texts.h"
#include "core/presentation/texts.h"
#include "core/window/start_template.h"
#include "gui/calc/calculation_commands.h"
#include "gui/io/document_commands.h"
#include "gui/io/recent_documents_controller.h"
#include "gui/document/document_session.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"
#include "gui/window/start_dialog.h"

namespace kuv {

namespace {
// Read once when the dialog is created and written by setAutoStart(). Exactly "真" ticks the box;
// other stored text leaves it clear.
constexpr std::string_view kAutoStartKey = "Start";
}

// Creates no dialog yet: the menu command and the toolbar action both lead to show(), which does
// so. Apart from the folder, `parts` holds references, so the objects behind them must outlive
// this controller.
StartDialogController::StartDialogController(Parts parts, MenuActions& menus, QAction* toolbarNew,
                                             QObject* parent)
    : QObject(parent), m_parts(std::move(parts)) {
    menus.bind(MenuCommand::New, this, [this] { show(); });
    toolbarNew->setEnabled(true);
    menus.connectCommand(toolbarNew, this, [this] { show(); });
}

// Needs the application object to exist already, because applicationDirPath() depends on it.
std::string StartDialogController::defaultFolder() {
    return documentsFolder(
        toStdString(QCoreApplication::applicationDirPath()),
        toStdString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

void StartDialogController::createDialog() {
    const ScreenMetrics& metrics = m_parts.metrics;
    m_dialog = new StartDialog(m_parts.presentation, metrics,
                               QSize(metrics.screenWidth, metrics.screenHeight), &m_parts.owner);
    StartDialog* dialog = m_dialog;
    // Set before autoStartToggled is connected below, so loading the setting cannot write it back.
    dialog->setAutoStart(m_parts.settings.value(kAutoStartKey) == "真");
    // The document may have been laid out long before the dialog exists, and the signals connected
    // below report later changes only. Without this call the caption would wait for the next one.
    showDocumentSizes();

    // A document made or opened from the dialog is what the user came for: the dialog gets out
    // of the way. It stays when nothing came of the command (Cancel, a refused file).
    const auto done = [this](bool made) {
        // The pointer is tested after the command has run: as a QPointer it turns null if the
        // dialog was destroyed meanwhile.
        if (made && m_dialog) m_dialog->hide();
    };
    // `[=, this]` copies `done` into the handler. A reference to it would dangle, since this
    // function returns long before a button is pressed.
    connect(dialog, &StartDialog::generateRequested, this, [=, this] { done(generateTemplate()); });
    connect(dialog, &StartDialog::defaultTemplateRequested, this,
            [=, this] { done(defaultTemplate()); });
    connect(dialog, &StartDialog::openExistingRequested, this,
            [=, this] { done(openExisting()); });
    connect(dialog, &StartDialog::openFileRequested, this,
            [=, this](const std::string& path) { done(openFile(path)); });
    // Delete and rename do not go through `done`: they leave the dialog open whatever their
    // result, so the user can go on with the list.
    connect(dialog, &StartDialog::deleteFileRequested, this,
            [this](const std::string& name) { deleteFile(name); });
    connect(dialog, &StartDialog::renameFileRequested, this,
            [this](const std::string& name) { renameFile(name); });
    connect(dialog, &StartDialog::autoStartToggled, this, &StartDialogController::setAutoStart);

    // The sizes caption shows the document's heights however they came: a template, an opened
    // file, the height commands.
    DocumentSession* session = &m_parts.session;
    connect(session, &DocumentSession::documentReplaced, this,
            &StartDialogController::showDocumentSizes);
    connect(session, &DocumentSession::layoutChanged, this,
            &StartDialogController::showDocumentSizes);
    // An open or a save changes the recent documents, and a save that adds a file to the
    // folder puts it first among them: the list follows the recent documents.
    connect(&m_parts.recent, &RecentDocumentsController::changed, this,
            &StartDialogController::refreshFiles);
}

// The list is read again on each call because files can come and go in the folder without any
// signal reaching this class. raise() and activateWindow() matter when the dialog is already
// visible behind another window, where show() alone changes nothing.
void StartDialogController::show() {
    if (!m_dialog) createDialog();
    refreshFiles();
    m_dialog->refreshRowHeightLimit();
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

StartDialog* StartDialogController::dialog() const { return m_dialog; }

QWidget* StartDialogController::shownDialog() const {
    return m_dialog && m_dialog->isVisible() && !m_dialog->isShrunk() ? m_dialog.data() : nullptr;
}

// Works before the dialog exists too: the folder is stored, refreshFiles() returns at once, and
// show() lists it later.
void StartDialogController::setFolder(std::string folder) {
    m_parts.folder = std::move(folder);
    refreshFiles();
}

// Fills the list in two passes, recent documents first and then the folder's files that are not
// among them. Both tests compare path text, so the folder must be spelled as the recent paths are.
// Started in "/work", the folder "docs/" becomes "/work/docs"; a recent "/work/docs/a.kuv" then
// counts as the folder's own and appears once.
void StartDialogController::refreshFiles() {
    if (!m_dialog) return;
    namespace fs = std::filesystem;
    std::error_code error;
    // lexically_normal() works on the text alone: it removes "." and ".." but does not resolve
    // symbolic links. The error_code overload keeps a failure from throwing.
    fs::path folder = fs::absolute(m_parts.folder, error).lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();  // "/docs/" is "/docs"
    const std::string home = toStdString(QDir::homePath());
    std::vector<StartListEntry> entries;
    // The recent documents first, the folder's own by their names, others with their folder.
    for (const std::string& path : m_parts.recent.paths()) {
        const fs::path file(path);
        if (file.parent_path() == folder) {
            const std::string name = file.filename().string();
            entries.push_back({path, name, displayFileName(name)});
        } else {
            // The empty folder name marks a file from elsewhere, for which selectedFile() gives
            // nothing to delete or rename.
            entries.push_back({path, {}, recentDocumentCaption(path, home)});
        }
    }
    // Marks where the recent entries end, so the second pass searches only those. With 2 recent
    // documents, one of them the folder's b, and a folder of a, b and c, the count stays 2 while a
    // and c are appended.
    const std::size_t recentCount = entries.size();
    for (const std::string& name : listDocumentFiles(m_parts.folder)) {
        const std::string path = (folder / name).string();
        // Taken anew for each name, because push_back may reallocate the vector and invalidate
        // earlier iterators.
        const auto end = entries.begin() + static_cast<std::ptrdiff_t>(recentCount);
        if (std::none_of(entries.begin(), end,
                         [&](const StartListEntry& entry) { return entry.path == path; }))
            entries.push_back({path, name, displayFileName(name)});
    }
    m_dialog->setFiles(entries);
}

void StartDialogController::showDocumentSizes() {
    const HouseDocument& doc = m_parts.session.document();
    if (m_dialog) m_dialog->setSizes(doc.roofHeight, doc.rowHeight);
}

std::string StartDialogController::pathOf(const std::string& name) const {
    return m_parts.folder + "/" + name;
}

// The dialog is created here, though not shown, because makeTemplate(true) reads its boxes without
// checking the pointer.
bool StartDialogController::generateTemplate() {
    if (!m_dialog) createDialog();
    return makeTemplate(true);
}

bool StartDialogController::defaultTemplate() { return makeTemplate(false); }

// Unsaved changes are settled before the clock and the busy display start. A refusal therefore has
// nothing to undo, and the time the user takes to answer is not measured. From there on the
// function has no early return, so setWorking() and showBusy() are always paired with their ends.
bool StartDialogController::makeTemplate(bool fromBoxes) {
    DocumentSession& session = m_parts.session;
    OperationStatus& status = m_parts.status;
    if (!m_parts.documents.settleUnsavedChanges()) return false;
    status.startTiming();
    status.showBusy();
    if (m_dialog) m_dialog->setWorking(true);

    DocumentShape shape = defaultTemplateShape;
    int roofHeight = defaultTemplateRoofHeight;
    int rowHeight = defaultTemplateRowHeight;
    if (fromBoxes) {
        shape = m_dialog->shape();
        roofHeight = m_dialog->roofHeight();
        rowHeight = m_dialog->rowHeight();
    }
    m_parts.calculation.clearMarks();
    const Presentation& look = m_parts.presentation;
    // The width unit was fixed at start-up and stays for the run.
    session.layoutEmpty(shape, session.document().unitWidth, rowHeight, roofHeight, m_parts.metrics,
                        {look.theme(), look.isEnglish(), look.fontSize()});
    // Like the document laid out at start-up, an empty template has nothing to validate or
    // compute: no recalculation.
    if (fromBoxes) m_dialog->setRowHeightCaption(session.document().maxRowHeight);

    if (m_dialog) m_dialog->setWorking(false);
    status.hideBusy();
    status.timingReport(fromBoxes ? texts::timeGenerateTemplate : texts::timeDefaultTemplate);
    // A new document was never saved; the default template keeps the old last-save text.
    if (fromBoxes) session.clearLastSave();
    return true;
}

// Asking about unsaved changes comes before the file chooser, so a refusal there means the chooser
// never opens. The dialog takes input again whether or not a file was opened.
bool StartDialogController::openExisting() {
    if (!m_parts.documents.settleUnsavedChanges()) return false;
    if (m_dialog) m_dialog->setWorking(true);
    const bool opened = m_parts.documents.chooseAndOpen();
    if (m_dialog) m_dialog->setWorking(false);
    return opened;
}

// Refreshes the list itself only after a failed open; after a successful one the recent documents'
// changed signal does it.
bool StartDialogController::openFile(const std::string& path) {
    if (!m_parts.documents.settleUnsavedChanges()) return false;
    if (m_dialog) m_dialog->setWorking(true);
    // Opened from the list, the status bar keeps the last-save text.
    const bool opened = m_parts.documents.openPath(path, true);
    if (m_dialog) m_dialog->setWorking(false);
    // A recent document that went away since leaves the list.
    if (!opened) refreshFiles();
    return opened;
}

// `name` is relative to the folder, as selectedFile() returns it. Any answer but Ok returns before
// the disk is touched.
bool StartDialogController::deleteFile(const std::string& name) {
    const UserDialogs& dialogs = m_parts.dialogs;
    const bool en = m_parts.presentation.isEnglish();
    const std::string question = std::string(texts::confirmDeleteBefore.pick(en)) + name +
                                 std::string(texts::confirmDeleteAfter.pick(en));
    if (dialogs.ask(question, texts::confirmDeleteCaption, MessageButtons::OkCancel,
                    MessageIcon::Error) != MessageAnswer::Ok)
        return false;
    const DeleteResult result = deleteDocumentFile(m_parts.folder, name);
    switch (result.status) {
        case DeleteStatus::Deleted:
            break;
        case DeleteStatus::InvalidName:
            dialogs.error(texts::invalidFileName);
            break;
        case DeleteStatus::NotAFile:
            dialogs.fileError(texts::deleteFailed, pathOf(name),
                              std::string(texts::notARegularFile.pick(en)));
            break;
        case DeleteStatus::Failed:
            dialogs.fileError(texts::deleteFailed, pathOf(name), systemErrorText(result.error, en));
            break;
    }
    // Reached after failures as well: the file may have vanished or changed since the list was
    // filled.
    refreshFiles();
    return result.status == DeleteStatus::Deleted;
}

bool StartDialogController::renameFile(const std::string& name) {
    const UserDialogs& dialogs = m_parts.dialogs;
    const bool en = m_parts.presentation.isEnglish();
    const auto typed =
        dialogs.inputText(texts::inputCaption, std::string(texts::renamePrompt.pick(en)), name);
    // An emptied box counts as Cancel.
    if (!typed || typed->empty()) return false;
    // From here on `result.name` stands for the new name, not the typed text, so messages and
    // moved paths use what renameDocumentFile() reports.
    const RenameResult result = renameDocumentFile(m_parts.folder, name, *typed);
    switch (result.status) {
        case RenameStatus::Renamed:
            // The recent list keeps the file in its place, and the open document moves with
            // its file: Save writes under the new name.
            m_parts.recent.fileMoved(pathOf(name), pathOf(result.name));
            m_parts.session.fileMoved(pathOf(name), pathOf(result.name));
            break;
        case RenameStatus::Unchanged:
            return false;
        case RenameStatus::Exists:
            dialogs.error(std::string(texts::fileExistsBefore.pick(en)) + result.name +
                          std::string(texts::fileExistsAfter.pick(en)));
            return false;
        case RenameStatus::InvalidName:
            dialogs.error(texts::invalidFileName);
            return false;
        // Unlike the refusals above, which return at once, a system failure goes on to the
        // refresh, since the folder may no longer match the list.
        case RenameStatus::Failed:
            dialogs.fileError(texts::renameFailed, pathOf(name), systemErrorText(result.error, en));
            break;
    }
    refreshFiles();
    return result.status == RenameStatus::Renamed;
}

// Changes the stored setting only. Called from anywhere but the check box, it leaves the box as it
// was.
void StartDialogController::setAutoStart(bool on) {
    m_parts.settings.setValue(kAutoStartKey, on ? "真" : "假");
}

}  // namespace kuv

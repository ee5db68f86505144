#include "gui/matrix/memo_controller.h"

#include "core/io/document_file.h"
#include "core/io/memo_file.h"
#include "core/presentation/texts.h"
#include "gui/io/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

MemoController::MemoController(DocumentSession& session, const Presentation& presentation,
                               const UserDialogs& dialogs, MenuActions& menus, QWidget* owner,
                               QObject* parent)
    : QObject(parent),
      m_session(session),
      m_presentation(presentation),
      m_dialogs(dialogs),
      m_owner(owner) {
    menus.bind(MenuCommand::Memo, this, [this] { open(); });
    // It speaks the language it was opened in: a switch closes it.
    connect(&presentation, &Presentation::languageChanged, this, &MemoController::close);
    // The window always names the file its Save writes to. Another document brings that
    // document's memo; the same document under a new name keeps what was typed for it.
    connect(&session, &DocumentSession::pathChanged, this, &MemoController::followPath);
    connect(&session, &DocumentSession::documentReplaced, this, &MemoController::reload);
}

void MemoController::open() {
    if (!m_window) {
        m_window = new MemoWindow(m_presentation, m_owner);
        connect(m_window, &MemoWindow::saveClicked, this, &MemoController::save);
        reload();
    }
    showOverOwner(m_window);
}

void MemoController::close() {
    if (m_window) m_window->close();
}

void MemoController::reload() {
    if (!m_window) return;
    const std::string& path = m_session.documentPath();
    m_window->showMemo(path, path.empty() ? std::string() : readMemo(path));
}

void MemoController::followPath() {
    if (!m_window) return;
    if (m_window->isEdited())
        m_window->showFile(m_session.documentPath());
    else
        reload();
}

void MemoController::save() {
    if (!m_window) return;
    const std::string path = m_session.documentPath();
    if (path.empty()) {
        m_dialogs.error(texts::memoProjectUnsaved, texts::memoErrorCaption);
        return;
    }
    const FileResult result = writeMemo(path, m_window->memo());
    if (!result.ok()) {
        m_dialogs.fileError(texts::saveFailed, path,
                            fileFailureReason(result, m_presentation.isEnglish()));
        return;
    }
    m_window->markSaved();
    m_session.markModified();
    m_dialogs.information(texts::memoSaved);
}

}  // namespace kuv

#include "gui/matrix/memo_controller.h"

#include "core/io/document_file.h"
#include "core/io/memo_file.h"
#include "core/presentation/texts.h"
#include "gui/document/document_session.h"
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
    // The window always names the file its Save writes to. Another document brings that
    // document's memo; the same document under a new name keeps what was typed for it.
    connect(&session, &DocumentSession::pathChanged, this, &MemoController::followPath);
    connect(&session, &DocumentSession::documentReplaced, this, &MemoController::reload);
    // A memo typed and not yet saved belongs to its file: it is written there before the
    // document goes, and before its window closes (the title bar, a language switch).
    connect(&session, &DocumentSession::leaving, this, [this] { keepTypedMemo(); });
}

void MemoController::open() {
    if (!m_window) {
        m_window = new MemoWindow(m_presentation, m_owner);
        connect(m_window, &MemoWindow::saveClicked, this, &MemoController::save);
        m_window->setCloseGuard([this] { return keepTypedMemo(); });
        reload();
    }
    showOverOwner(m_window);
}

bool MemoController::keepTypedMemo() {
    if (!m_window || !m_window->isEdited()) return true;
    const std::string& path = m_session.documentPath();
    // Without a file the box only held the hint to save the project first.
    if (path.empty()) return true;
    const FileResult result = writeMemo(path, m_window->memo());
    if (!result.ok()) {
        m_dialogs.fileError(texts::saveFailed, path,
                            fileFailureReason(result, m_presentation.isEnglish()));
        return false;
    }
    m_window->markSaved();
    return true;
}

void MemoController::reload() {
    if (!m_window) return;
    // A memo that could not be written stays in the box, for the file Save now writes to.
    if (m_window->isEdited()) {
        m_window->showFile(m_session.documentPath());
        return;
    }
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

#pragma once

#include <QObject>
#include <QPointer>

#include "gui/matrix/memo_window.h"

class QWidget;

namespace kuv {

class DocumentSession;
class MenuActions;
class Presentation;
class UserDialogs;

// The memo command: opens the memo window on the document's file and saves the memo into it.
// One memo window at a time.
class MemoController : public QObject {
    Q_OBJECT
public:
    MemoController(DocumentSession& session, const Presentation& presentation,
                   const UserDialogs& dialogs, MenuActions& menus, QWidget* owner, QObject* parent);

    // Opens the window with the memo read from the file; an open window is brought to the front
    // as it is, so that nothing typed into it is lost.
    void open();
    MemoWindow* window() const { return m_window; }

private:
    void save();
    // Writes what was typed and not saved into the document's file; false when that failed
    // (the user has been told) and the text is still only in the box.
    bool keepTypedMemo();
    // The memo of the document's file, as if the window had just been opened.
    void reload();
    void followPath();

    DocumentSession& m_session;
    const Presentation& m_presentation;
    const UserDialogs& m_dialogs;
    QWidget* m_owner;
    QPointer<MemoWindow> m_window;
};

}  // namespace kuv

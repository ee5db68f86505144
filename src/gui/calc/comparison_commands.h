#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace kuv {

class ComparisonWindow;
class DocumentSession;
class MenuActions;
class Presentation;
class UserDialogs;

// The Analyze menu's comparison with another file: one window at a time, which the next
// recalculation or a language switch closes.
class ComparisonCommands : public QObject {
    Q_OBJECT
public:
    ComparisonCommands(const DocumentSession& session, const Presentation& presentation,
                       const UserDialogs& dialogs, MenuActions& menus, QWidget* owner);

    void open();
    ComparisonWindow* window() const;

private:
    void close();

    const DocumentSession& m_session;
    const Presentation& m_presentation;
    const UserDialogs& m_dialogs;
    QWidget* m_owner;
    QPointer<ComparisonWindow> m_window;
};

}  // namespace kuv

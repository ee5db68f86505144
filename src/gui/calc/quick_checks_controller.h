#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

class QWidget;

namespace kuv {

class DocumentFollower;
class DocumentSession;
class MenuActions;
class Presentation;
class QuickChecksWindow;

// Analyze > Quick checks: one window listing the findings, kept up to date while the document
// changes; a finding's line puts the grid's cursor on its cell.
class QuickChecksController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        // Puts the grid's cursor on a cell and the keyboard in the grid.
        std::function<void(int row, int column)> goToCell;
        QWidget* owner;    // the window the list stands over
    };
    QuickChecksController(Parts parts, MenuActions& menus, QObject* parent);

    // Opens the window, or brings the open one to the front with fresh findings.
    void open();
    QuickChecksWindow* window() const;
    // Runs the checks on the document as it is now and shows the findings.
    void refresh();

private:
    void goTo(int row, int column);

    Parts m_parts;
    QPointer<QuickChecksWindow> m_window;
    DocumentFollower* m_follower;
};

}  // namespace kuv

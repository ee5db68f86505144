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
class RobustnessWindow;

// Analyze > Robustness of priorities: one window telling how the technical ranking moves when
// one importance changes, kept up to date while the document changes; a requirement's line puts
// the grid's cursor in its column.
class RobustnessController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        // Puts the grid's cursor on a cell and the keyboard in the grid.
        std::function<void(int row, int column)> goToCell;
        QWidget* owner;    // the window it stands over
    };
    RobustnessController(Parts parts, MenuActions& menus, QObject* parent);

    // Opens the window, or brings the open one to the front with a fresh report.
    void open();
    RobustnessWindow* window() const;
    // Analyses the document as it is now, with the window's spread.
    void refresh();

private:
    void goTo(int technical);

    Parts m_parts;
    QPointer<RobustnessWindow> m_window;
    DocumentFollower* m_follower;
};

}  // namespace kuv

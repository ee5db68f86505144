#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace kuv {

class CalculationCommands;
class DocumentFollower;
class DocumentSession;
class MenuActions;
class MethodWindow;
class Presentation;

// Analyze > Calculation method: one window choosing how the House calculates its technical
// importance, with the ranking the choice gives beside today's, kept up to date while the
// document changes; Apply makes the choice one step of Undo and recalculates.
class MethodController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        CalculationCommands& calculation;
        QWidget* owner;  // the window it stands over
    };
    MethodController(Parts parts, MenuActions& menus, QObject* parent);

    // Opens the window with the document's method, or brings the open one to the front.
    void open();
    MethodWindow* window() const;
    // The preview of the document as it is now under the window's choice.
    void refresh();
    void apply();

private:
    Parts m_parts;
    QPointer<MethodWindow> m_window;
    DocumentFollower* m_follower;
};

}  // namespace kuv

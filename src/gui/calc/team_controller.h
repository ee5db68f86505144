#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace kuv {

class CalculationCommands;
class DocumentFollower;
class DocumentSession;
class MenuActions;
class Presentation;
class TeamWindow;

// Analyze > Team importances: one window where a team's votes are typed, combined as they are
// typed, and applied to the importances as one step of Undo.
class TeamController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        CalculationCommands& calculation;
        QWidget* owner;  // the window it stands over
    };
    TeamController(Parts parts, MenuActions& menus, QObject* parent);

    // Opens the window with the document's votes, or brings the open one to the front.
    void open();
    TeamWindow* window() const;
    void apply();

private:
    // The columns of the document's customer requirements, the table's votes kept.
    void followRequirements();
    void combine();

    Parts m_parts;
    QPointer<TeamWindow> m_window;
    DocumentFollower* m_follower;
};

}  // namespace kuv

#pragma once

#include <QObject>
#include <QPointer>

#include "gui/calc/pairwise_weighting_window.h"
#include <vector>

class QWidget;

namespace kuv {

class CalculationCommands;
class DocumentFollower;
class DocumentSession;
class MenuActions;
class Presentation;
class UserDialogs;

// Analyze > Pairwise weighting: weighs the named customer requirements by pairwise comparison,
// starting from the judgements the document keeps; Apply writes the importances as one change
// that Undo takes back whole, keeps the judgements with the document and recalculates. The
// window follows the document while the user works in the main window.
class PairwiseWeightingController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        CalculationCommands& calculation;
        QWidget* owner;  // the window it stands over
    };
    PairwiseWeightingController(Parts parts, MenuActions& menus, QObject* parent);

    // Opens the window on the document as it is now; false (after saying why) when fewer than
    // two customer requirements have a name.
    bool open();
    PairwiseWeightingWindow* window() const;
    // Writes the window's importances and judgements into the document and recalculates.
    void apply();

private:
    // The named customer requirements as the document has them now.
    std::vector<WeighedRequirement> requirementsNow() const;
    // Gives the window the document's requirements: a judgement chosen in the window and not yet
    // applied stays with its pair while both keep their number and name.
    void refresh();

    Parts m_parts;
    QPointer<PairwiseWeightingWindow> m_window;
    DocumentFollower* m_follower = nullptr;
    bool m_replaced = false;  // the document was replaced since the window last followed it
};

}  // namespace kuv

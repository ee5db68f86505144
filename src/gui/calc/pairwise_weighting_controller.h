#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace kuv {

class CalculationCommands;
class DocumentSession;
class MenuActions;
class PairwiseWeightingWindow;
class Presentation;
class UserDialogs;

// Analyze > Pairwise weighting: weighs the named customer requirements by pairwise comparison,
// starting from the judgements the document keeps; Apply writes the importances as one change
// that Undo takes back whole, keeps the judgements with the document and recalculates.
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
    Parts m_parts;
    QPointer<PairwiseWeightingWindow> m_window;
    std::vector<int> m_named;  // the customer requirement numbers the window weighs
};

}  // namespace kuv

#pragma once

#include <QObject>

class QAction;
class QLineEdit;

namespace kuv {

class CalculationCommands;
class DocumentCommands;
class DocumentSession;
class MenuActions;
class OperationStatus;
class Presentation;

// Help > Example: fills the present House of Quality with a random but plausible example, so that
// a new user sees every region filled and every computation at work.
class ExampleCommand : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        OperationStatus& status;
        CalculationCommands& calculation;
        DocumentCommands& documents;
        QAction* toolbarSave;
        QLineEdit* intervalBox;  // the autosave period
    };
    ExampleCommand(const Parts& parts, MenuActions& menus, QObject* parent);

    // With numbers seeded from the clock, so that every run shows another example. Returns
    // whether the example was made: false when the save question was cancelled.
    bool run();

private:
    Parts m_parts;
};

}  // namespace kuv

#pragma once

#include <QObject>

#include "core/matrix/layout_geometry.h"

class QLineEdit;

namespace kuv {

class CalculationCommands;
class Clock;
class DocumentCommands;
class DocumentSession;
class MenuActions;
class OperationStatus;
class Presentation;
class UserDialogs;

// Analyze > Deploy to next phase: the technical requirements of this House become the customer
// requirements of a new, untitled one, which replaces this one as New does.
class DeployCommand : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        OperationStatus& status;
        CalculationCommands& calculation;
        DocumentCommands& documents;
        const Clock& clock;
        const ScreenMetrics& metrics;
        QLineEdit* intervalBox;  // the autosave period
    };
    DeployCommand(const Parts& parts, MenuActions& menus, QObject* parent);

    // Returns whether the next House replaced the document: false when a value was refused,
    // there was nothing to deploy or the save question was cancelled.
    bool run();

private:
    Parts m_parts;
};

}  // namespace kuv

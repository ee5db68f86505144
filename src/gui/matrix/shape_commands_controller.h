#pragma once

#include <QObject>

#include "core/matrix/layout_geometry.h"
#include "core/matrix/shape_commands.h"

namespace kuv {

class CalculationCommands;
class DocumentSession;
class MarkLineOverlay;
class MatrixView;
class MenuActions;
class OperationStatus;
class Presentation;
class UserDialogs;

// Inserting, deleting and clearing one customer or technical requirement at the grid cursor,
// from the Edit menu and its pop-ups.
class ShapeCommandsController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        OperationStatus& status;
        CalculationCommands& calculation;
        MarkLineOverlay& markLines;
        MatrixView& view;
        const ScreenMetrics& metrics;
    };
    ShapeCommandsController(const Parts& parts, MenuActions& menus, QObject* parent);

    // Returns whether the command ran (false when it was refused).
    bool run(ShapeCommand command);

private:
    Parts m_parts;
};

}  // namespace kuv

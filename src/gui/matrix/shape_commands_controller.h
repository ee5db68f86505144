#pragma once

#include <QObject>

#include "core/matrix/shape_commands.h"

namespace kuv {

class MainWindow;

// Inserting, deleting and clearing one customer or technical requirement at the grid cursor,
// from the Edit menu and its pop-ups.
class ShapeCommandsController : public QObject {
    Q_OBJECT
public:
    explicit ShapeCommandsController(MainWindow& window);

    // Returns whether the command ran (false when it was refused).
    bool run(ShapeCommand command);

private:
    MainWindow& m_window;
};

}  // namespace kuv

#pragma once

#include <QAction>
#include <QObject>

namespace kuv {

class DocumentSession;
class Presentation;
class RoofCanvas;

// The keyboard's way onto the roof and back: F6 (or Shift+F6) switches between the grid and the
// roof, Escape on the roof goes back to the grid. The first time the roof takes the focus it lands
// above the grid cursor's technical requirement, else on marker 1; afterwards where it was left.
class RoofFocusController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        RoofCanvas& roof;
        QWidget& grid;
        QWidget& window;  // where the switch key works
    };
    RoofFocusController(const Parts& parts, QObject* parent);

    QAction* switchAction() const { return m_switch; }
    // To the roof from anywhere else in the window, to the grid from the roof.
    void switchFocus();

private:
    void landOnRoof();
    void applyTheme();

    Parts m_parts;
    QAction* m_switch;
};

}  // namespace kuv

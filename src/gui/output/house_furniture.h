#pragma once

#include <QPointer>
#include <vector>

class QAction;
class QMainWindow;
class QWidget;

namespace kuv {

class BrushPanel;
class StatusArea;

// What the main window shows around the House of Quality: the menus, the toolbar row, the
// status labels and the brush boxes. Pictures of the House hide it while they are taken; what
// stays is the House itself, with the first two brushes' squares and texts as the legend of the
// roof's colours. Nothing of the House moves while the furniture is hidden.
class HouseFurniture {
public:
    struct Parts {
        QMainWindow& window;
        QWidget& toolbarRow;
        StatusArea& statusArea;
        BrushPanel& brushPanel;
    };
    explicit HouseFurniture(Parts parts) : m_parts(parts) {}

    void hide();
    // Shows again exactly what hide() hid; what was hidden before stays hidden.
    void restore();

private:
    void hide(QWidget* widget);

    Parts m_parts;
    bool m_hidden = false;
    std::vector<QPointer<QWidget>> m_hiddenWidgets;
    std::vector<QPointer<QAction>> m_hiddenMenus;
    int m_menuBarMinimum = 0;
    int m_menuBarMaximum = 0;
};

}  // namespace kuv

#include "gui/output/house_furniture.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include "gui/roof/brush_panel.h"
#include "gui/shell/status_area.h"

namespace kuv {

void HouseFurniture::hide() {
    if (m_hidden) return;
    // The menu bar keeps its height with its menus hidden: everything below stays where it is.
    m_hidden = true;
    QMenuBar* bar = m_parts.window.menuBar();
    m_menuBarMinimum = bar->minimumHeight();
    m_menuBarMaximum = bar->maximumHeight();
    bar->setFixedHeight(bar->height());
    for (QAction* menu : bar->actions()) {
        if (!menu->isVisible()) continue;
        menu->setVisible(false);
        m_hiddenMenus.emplace_back(menu);
    }
    hide(&m_parts.toolbarRow);
    for (int i = 0; i < statusFieldCount; ++i) hide(m_parts.statusArea.mirrorLabel(i));
    // The first two brushes' squares and texts stay as the legend of the roof's colours.
    BrushPanel& brushes = m_parts.brushPanel;
    for (Brush b : {Brush::Positive, Brush::Negative, Brush::Clear}) hide(brushes.box(b));
    hide(brushes.square(Brush::Clear));
    hide(brushes.legend(Brush::Clear));
}

void HouseFurniture::hide(QWidget* widget) {
    if (!widget || widget->isHidden()) return;
    widget->hide();
    m_hiddenWidgets.emplace_back(widget);
}

void HouseFurniture::restore() {
    if (!m_hidden) return;
    m_hidden = false;
    for (const QPointer<QAction>& menu : m_hiddenMenus)
        if (menu) menu->setVisible(true);
    for (const QPointer<QWidget>& widget : m_hiddenWidgets)
        if (widget) widget->show();
    m_hiddenMenus.clear();
    m_hiddenWidgets.clear();
    QMenuBar* bar = m_parts.window.menuBar();
    bar->setMinimumHeight(m_menuBarMinimum);
    bar->setMaximumHeight(m_menuBarMaximum);
}

}  // namespace kuv

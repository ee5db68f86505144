#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>

#include "core/presentation/menu_table.h"

namespace kuv {

// The main window's menus, built from the menu table; each command's action is found by its id.
class MenuActions {
public:
    void build(QMenuBar* bar, bool isEnglish);
    // Rewrites every caption in one language.
    void setLanguage(bool isEnglish);

    QAction* action(MenuCommand id) const;
    QMenu* menu(MenuCommand id) const;

private:
    void addItems(QMenu* parent, const std::vector<MenuItem>& items, bool isEnglish);

    std::map<MenuCommand, QAction*> m_actions;
    std::map<MenuCommand, QMenu*> m_menus;
};

}  // namespace kuv

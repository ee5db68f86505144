#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>
#include <type_traits>

#include "core/presentation/menu_table.h"

namespace kuv {

// The main window's menus, built from the menu table; each command's action is found by its id.
class MenuActions {
public:
    void build(QMenuBar* bar, bool isEnglish);
    // Rewrites every caption in one language, in the language's font face.
    void setLanguage(bool isEnglish);

    QAction* action(MenuCommand id) const;
    QMenu* menu(MenuCommand id) const;

    // Runs before every command bound here: the edit in progress is committed first.
    void setBeforeCommand(std::function<void()> before) { m_beforeCommand = std::move(before); }

    // Enables a menu command, now that it has a handler, and connects the handler.
    template <typename Handler>
    QAction* bind(MenuCommand id, QObject* receiver, Handler handler) {
        QAction* a = action(id);
        a->setEnabled(true);
        connectCommand(a, receiver, std::move(handler));
        return a;
    }

    // Connects any action that runs a command (a toolbar button) the same way.
    template <typename Handler>
    void connectCommand(QAction* a, QObject* receiver, Handler handler) {
        QObject::connect(a, &QAction::triggered, receiver,
                         [this, a, handler = std::move(handler)](bool checked) mutable {
                             if (m_beforeCommand) m_beforeCommand();
                             // The edit just taken clears the marks, ticks included: the
                             // command still gets the tick the user chose.
                             if (a->isCheckable() && a->isChecked() != checked)
                                 a->setChecked(checked);
                             if constexpr (std::is_invocable_v<Handler&, bool>)
                                 handler(checked);
                             else
                                 handler();
                         });
    }

private:
    void addItems(QMenu* parent, const std::vector<MenuItem>& items, bool isEnglish);

    std::map<MenuCommand, QAction*> m_actions;
    std::map<MenuCommand, QMenu*> m_menus;
    QMenuBar* m_bar = nullptr;
    std::function<void()> m_beforeCommand;
};

}  // namespace kuv

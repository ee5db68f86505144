/*
 * Builds the menu bar from the menu table and keeps maps from command id to action and menu,
 * through which handlers are bound and captions changed. build() has to run first: setLanguage()
 * uses the bar it stores, and the lookups find nothing before it. setLanguage() walks the same
 * table again and matches captions to actions by id, not by position.
 */
#include "gui/shell/menu_bar_builder.h"

#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"

namespace kuv {

namespace {

// The desktop's usual keys for the usual commands.
QList<QKeySequence> standardKeys(MenuCommand id) {
    switch (id) {
        // keyBindings gives the whole list of keys the platform assigns, not just the first; the
        // list can be empty.
        case MenuCommand::New:
            return QKeySequence::keyBindings(QKeySequence::New);
        case MenuCommand::Open:
            return QKeySequence::keyBindings(QKeySequence::Open);
        case MenuCommand::Save:
            return QKeySequence::keyBindings(QKeySequence::Save);
        // Not every desktop theme names a key for these.
        case MenuCommand::SaveAs:
            return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
        case MenuCommand::Print:
            return QKeySequence::keyBindings(QKeySequence::Print);
        case MenuCommand::Exit:
            return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
        case MenuCommand::Undo:
            return QKeySequence::keyBindings(QKeySequence::Undo);
        // Both habits, whatever the desktop's theme says.
        case MenuCommand::Redo:
            return {QKeySequence(Qt::CTRL | Qt::Key_Y),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
        case MenuCommand::HowToUse:
            return {QKeySequence(Qt::Key_F1)};
        default:
            return {};
    }
}

// The keys the grid answers itself, shown beside the items that do the same: as shortcuts
// they would take the keys from the roof and from the text boxes.
QString keysShown(MenuCommand id) {
    switch (id) {
        case MenuCommand::Copy: return QKeySequence(QKeySequence::Copy).toString();
        case MenuCommand::Paste: return QKeySequence(QKeySequence::Paste).toString();
        case MenuCommand::SelectAll: return QKeySequence(QKeySequence::SelectAll).toString();
        default: return {};
    }
}

QString itemText(const MenuItem& item, bool en) {
    const QString keys = keysShown(item.id);
    const QString caption = toQString(item.caption.pick(en));
    // Qt shows what follows a tab in the shortcut column without making it a shortcut, so the key
    // still reaches the grid.
    return keys.isEmpty() ? caption : caption + QLatin1Char('\t') + keys;
}

}  // namespace

void MenuActions::build(QMenuBar* bar, bool en) {
    m_bar = bar;
    for (const MenuItem& top : mainMenuTable()) {
        QMenu* menu = bar->addMenu(toQString(top.caption.pick(en)));
        m_menus[top.id] = menu;
        // A menu's own action carries its title, so setLanguage() can rename top menus through
        // m_actions like other entries.
        m_actions[top.id] = menu->menuAction();
        addItems(menu, top.children, en);
    }
}

void MenuActions::addItems(QMenu* parent, const std::vector<MenuItem>& items, bool en) {
    for (const MenuItem& item : items) {
        QAction* action = nullptr;
        if (!item.children.empty()) {
            QMenu* sub = parent->addMenu(toQString(item.caption.pick(en)));
            m_menus[item.id] = sub;
            action = sub->menuAction();
            addItems(sub, item.children, en);
        } else {
            action = parent->addAction(itemText(item, en));
            action->setCheckable(item.checkable);
            action->setShortcuts(standardKeys(item.id));
            // setChecked() emits toggled, not triggered, so the start state runs no command
            // handler.
            action->setChecked(item.checkedAtStart);
        }
        // An id that stood twice in the table would keep only the later action.
        m_actions[item.id] = action;
        if (item.separatorAfter) parent->addSeparator();
    }
}

void MenuActions::setLanguage(bool en) {
    // A std::function, because the lambda has to call itself by name to go down into submenus.
    std::function<void(const std::vector<MenuItem>&)> walk = [&](const auto& items) {
        for (const MenuItem& item : items) {
            // setText() replaces the whole string, tab included, so plain items get their key text
            // added again.
            if (QAction* a = action(item.id))
                a->setText(item.children.empty() ? itemText(item, en)
                                                 : toQString(item.caption.pick(en)));
            walk(item.children);
        }
    };
    walk(mainMenuTable());
    // Pop-up menus are windows of their own: the face is set on each.
    const QString face = toQString(texts::fontFace.pick(en));
    // Only the family changes; size and weight stay as each font had them.
    QFont font = m_bar->font();
    font.setFamily(face);
    m_bar->setFont(font);
    for (const auto& [id, menu] : m_menus) {
        QFont menuFont = menu->font();
        menuFont.setFamily(face);
        menu->setFont(menuFont);
    }
}

QAction* MenuActions::action(MenuCommand id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// Null for a plain item: only top entries and those with children have a menu.
QMenu* MenuActions::menu(MenuCommand id) const {
    const auto it = m_menus.find(id);
    return it == m_menus.end() ? nullptr : it->second;
}

}  // namespace kuv

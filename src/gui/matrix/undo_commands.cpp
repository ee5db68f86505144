#include "gui/matrix/undo_commands.h"

#include <QAction>
#include <QEvent>

#include "core/calc/step_names.h"
#include "core/presentation/menu_table.h"
#include "gui/calc/calculation_commands.h"
#include "gui/document/document_session.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"

namespace kuv {

UndoCommands::UndoCommands(const Parts& parts, MenuActions& menus, QObject* parent)
    : QObject(parent),
      m_parts(parts),
      m_menuUndo(menus.action(MenuCommand::Undo)),
      m_menuRedo(menus.action(MenuCommand::Redo)) {
    menus.connectCommand(m_menuUndo, this, [this] { undo(); });
    menus.connectCommand(m_menuRedo, this, [this] { redo(); });
    menus.connectCommand(parts.toolbarUndo, this, [this] { undo(); });
    menus.connectCommand(parts.toolbarRedo, this, [this] { redo(); });
    // The menu items carry the keys so that the menu shows them; a key press arrives as a
    // shortcut event, and what is being typed must end before the step is taken.
    m_menuUndo->installEventFilter(this);
    m_menuRedo->installEventFilter(this);
    connect(&parts.session, &DocumentSession::undoStateChanged, this, &UndoCommands::refresh);
    refresh();
}

bool UndoCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut && (watched == m_menuUndo || watched == m_menuRedo)) {
        auto* action = static_cast<QAction*>(watched);
        if (action->isEnabled()) {
            m_parts.session.commitPendingEdit();
            if (watched == m_menuUndo)
                undo();
            else
                redo();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void UndoCommands::refresh() {
    const DocumentHistory& history = m_parts.session.history();
    const DocumentShape& shape = m_parts.session.shape();
    const bool en = m_parts.presentation.isEnglish();
    // The menu item's own caption with the step's name after it: "&U. Undo Delete row 3".
    const auto menuText = [&](MenuCommand id, const DocumentStep* step) {
        QString text = toQString(findMenuItem(id)->caption.pick(en));
        if (step) text += QLatin1Char(' ') + toQString(stepName(step->name, shape, en));
        return text;
    };
    m_menuUndo->setText(menuText(MenuCommand::Undo, history.nextUndo()));
    m_menuRedo->setText(menuText(MenuCommand::Redo, history.nextRedo()));
    m_parts.toolbarUndo->setToolTip(toQString(undoCaption(history.nextUndo(), shape, en)));
    m_parts.toolbarRedo->setToolTip(toQString(redoCaption(history.nextRedo(), shape, en)));
    for (QAction* a : {m_menuUndo, m_parts.toolbarUndo}) a->setEnabled(history.canUndo());
    for (QAction* a : {m_menuRedo, m_parts.toolbarRedo}) a->setEnabled(history.canRedo());
}

void UndoCommands::undo() { stepped(m_parts.session.undo()); }

void UndoCommands::redo() { stepped(m_parts.session.redo()); }

void UndoCommands::stepped(const DocumentStep* step) {
    if (!step) return;
    DocumentSession& session = m_parts.session;
    if (step->reshape) {
        // Lines put back keep the colours and sizes they had; the window's may have changed since.
        const Presentation& look = m_parts.presentation;
        session.restoreLook(look.theme(), look.fontSize(), look.isEnglish());
    }
    // Marks on the old values would mislead.
    m_parts.calculation.clearMarks();
    m_parts.calculation.recalculate();
    if (m_parts.moveCursor) m_parts.moveCursor(session.cursorRow(), session.cursorColumn());
}

}  // namespace kuv

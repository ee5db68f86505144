#include "gui/matrix/undo_commands.h"

#include <QAction>
#include <QEvent>

#include "gui/calc/calculation_commands.h"
#include "gui/io/document_session.h"
#include "gui/shell/menu_bar_builder.h"

namespace kuv {

UndoCommands::UndoCommands(DocumentSession& session, CalculationCommands& calculation,
                           MenuActions& menus, QAction* toolbarUndo, QAction* toolbarRedo,
                           QObject* parent)
    : QObject(parent),
      m_session(session),
      m_calculation(calculation),
      m_menuUndo(menus.action(MenuCommand::Undo)),
      m_menuRedo(menus.action(MenuCommand::Redo)),
      m_toolbarUndo(toolbarUndo),
      m_toolbarRedo(toolbarRedo) {
    menus.connectCommand(m_menuUndo, this, [this] { undoFromMenu(); });
    menus.connectCommand(m_menuRedo, this, [this] { redoFromMenu(); });
    menus.connectCommand(toolbarUndo, this, [this] { undoFromToolbar(); });
    menus.connectCommand(toolbarRedo, this, [this] { redoFromToolbar(); });
    // The menu items carry the keys so that the menu shows them; a key press is told apart from
    // a menu click by the shortcut event it arrives as.
    m_menuUndo->installEventFilter(this);
    m_menuRedo->installEventFilter(this);
    connect(&session, &DocumentSession::undoStateChanged, this, &UndoCommands::syncMenuItems);
    syncMenuItems();
}

bool UndoCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut && (watched == m_menuUndo || watched == m_menuRedo)) {
        auto* action = static_cast<QAction*>(watched);
        if (action->isEnabled()) {
            m_session.commitPendingEdit();
            if (watched == m_menuUndo)
                undoFromToolbar();
            else
                redoFromToolbar();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void UndoCommands::syncMenuItems() {
    m_menuUndo->setEnabled(m_session.undoHistory().undoEnabled());
    m_menuRedo->setEnabled(m_session.undoHistory().redoEnabled());
}

// A value put back is an edit like any other: marks on the old values would mislead.
void UndoCommands::undoFromMenu() {
    if (m_session.undo()) m_calculation.clearMarks();
}

void UndoCommands::redoFromMenu() {
    if (m_session.redo()) m_calculation.clearMarks();
}

void UndoCommands::mirrorToolbar() {
    m_toolbarUndo->setEnabled(m_menuUndo->isEnabled());
    m_toolbarRedo->setEnabled(m_menuRedo->isEnabled());
}

void UndoCommands::undoFromToolbar() {
    undoFromMenu();
    mirrorToolbar();
    m_calculation.recalculate();
}

void UndoCommands::redoFromToolbar() {
    redoFromMenu();
    mirrorToolbar();
    m_calculation.recalculate();
}

}  // namespace kuv

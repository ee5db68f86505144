#include "gui/matrix/undo_commands.h"

#include <QAction>

#include "core/matrix/header_labels.h"
#include "core/matrix/undo_history.h"
#include "gui/calc/calculation_commands.h"
#include "gui/matrix/cell_edit_controller.h"
#include "gui/window/main_window.h"
#include "gui/window/toolbar_row.h"

namespace kuv {

UndoCommands::UndoCommands(MainWindow& window) : QObject(&window), m_window(window) {
    connect(window.menuAction(MenuCommand::Undo), &QAction::triggered, this,
            &UndoCommands::undoFromMenu);
    connect(window.menuAction(MenuCommand::Redo), &QAction::triggered, this,
            &UndoCommands::redoFromMenu);
    connect(window.toolbarRow()->undoAction(), &QAction::triggered, this,
            &UndoCommands::undoFromToolbar);
    connect(window.toolbarRow()->redoAction(), &QAction::triggered, this,
            &UndoCommands::redoFromToolbar);
    window.syncUndoItems();
}

void UndoCommands::afterStep() {
    refreshNameLabelsFromCells(m_window.document());
    m_window.refreshHeaderLabels();
    m_window.syncUndoItems();
}

void UndoCommands::undoFromMenu() {
    m_window.undoHistory().undo(m_window.document().grid);
    afterStep();
}

void UndoCommands::redoFromMenu() {
    m_window.undoHistory().redo(m_window.document().grid);
    afterStep();
}

void UndoCommands::mirrorToolbar() {
    ToolbarRow* bar = m_window.toolbarRow();
    bar->undoAction()->setEnabled(m_window.menuAction(MenuCommand::Undo)->isEnabled());
    bar->redoAction()->setEnabled(m_window.menuAction(MenuCommand::Redo)->isEnabled());
}

void UndoCommands::recalculate() {
    const CellEditController& editor = m_window.cellEditor();
    m_window.calculation().recalculate(!editor.namesFromLabels(), editor.startingText());
}

void UndoCommands::undoFromToolbar() {
    undoFromMenu();
    mirrorToolbar();
    recalculate();
}

void UndoCommands::redoFromToolbar() {
    redoFromMenu();
    mirrorToolbar();
    recalculate();
}

}  // namespace kuv

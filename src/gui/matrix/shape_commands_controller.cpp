#include "gui/matrix/shape_commands_controller.h"

#include <QAction>

#include "core/matrix/undo_history.h"
#include "core/presentation/texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/matrix/cell_edit_controller.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/matrix/matrix_view.h"
#include "gui/roof/roof_controller.h"
#include "gui/window/main_window.h"

namespace kuv {

namespace {

const TextPair& timingText(ShapeCommand command) {
    switch (command) {
        case ShapeCommand::InsertRow: return texts::timeInsertRow;
        case ShapeCommand::InsertColumn: return texts::timeInsertColumn;
        case ShapeCommand::ClearRow: return texts::timeClearRow;
        case ShapeCommand::ClearColumn: return texts::timeClearColumn;
        case ShapeCommand::DeleteRow: return texts::timeDeleteRow;
        case ShapeCommand::DeleteColumn: break;
    }
    return texts::timeDeleteColumn;
}

}  // namespace

ShapeCommandsController::ShapeCommandsController(MainWindow& window)
    : QObject(&window), m_window(window) {
    const std::pair<MenuCommand, ShapeCommand> items[] = {
        {MenuCommand::InsertRow, ShapeCommand::InsertRow},
        {MenuCommand::InsertColumn, ShapeCommand::InsertColumn},
        {MenuCommand::ClearRow, ShapeCommand::ClearRow},
        {MenuCommand::ClearColumn, ShapeCommand::ClearColumn},
        {MenuCommand::DeleteRow, ShapeCommand::DeleteRow},
        {MenuCommand::DeleteColumn, ShapeCommand::DeleteColumn}};
    for (const auto& [item, command] : items)
        window.bindCommand(item, this, [this, command = command] { run(command); });
}

bool ShapeCommandsController::run(ShapeCommand command) {
    HouseDocument& doc = m_window.document();
    UndoHistory& undo = m_window.undoHistory();
    undo.disableBoth();
    m_window.syncUndoItems();
    if (command != ShapeCommand::InsertRow) m_window.startTiming();
    m_window.markLines().hideAll();
    const QModelIndex cursor = m_window.matrixView()->currentIndex();
    const int row = cursor.row(), column = cursor.column();

    if (const auto refusal = refusalOf(doc, command, row, column)) {
        m_window.showError(*refusal);
        return false;
    }
    if (command == ShapeCommand::InsertRow) m_window.startTiming();
    undo.clear();
    m_window.syncUndoItems();
    m_window.showBusy();
    if (command == ShapeCommand::ClearColumn) m_window.roof().closeOverview();

    runShapeCommand(doc, command, row, column,
                    {m_window.theme(), m_window.isEnglish(),
                     gridHeight(m_window.screenMetrics(), doc.roofHeight)});
    m_window.applyDocumentLayout();

    const CellEditController& editor = m_window.cellEditor();
    const auto recalculate = [&] {
        m_window.calculation().recalculate(!editor.namesFromLabels(), editor.startingText());
    };
    if (command == ShapeCommand::ClearRow || command == ShapeCommand::ClearColumn) {
        recalculate();
        m_window.calculation().clearMarks();
    } else {
        m_window.calculation().clearMarks();
        recalculate();
    }
    m_window.markModified();
    m_window.hideBusy();
    m_window.timingReport(timingText(command));
    if (command == ShapeCommand::InsertColumn || command == ShapeCommand::DeleteColumn)
        m_window.roof().closeOverview();
    // The cursor stays where it was, as far as the new shape has that cell.
    m_window.setGridCursor(std::min(row, doc.grid.rowCount() - 1),
                           std::min(column, doc.grid.columnCount() - 1), false);
    return true;
}

}  // namespace kuv

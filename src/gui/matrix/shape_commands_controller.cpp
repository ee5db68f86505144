/*
 * Binds six Edit commands to one routine that changes the document's shape or contents at the grid
 * cursor. Each run commits the pending edit, asks refusalOf whether the command may go ahead, lets
 * the session carry it out, then recalculates and puts the cursor back. A refusal ends the run
 * before the session is asked to change anything, with an error dialog. Recalculation has to
 * follow the change, since it works on the document the command left behind.
 */
#include "gui/matrix/shape_commands_controller.h"

#include <algorithm>

#include "core/presentation/texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/document/document_session.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/matrix/matrix_view.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {

const TextPair& timingText(ShapeCommand command) {
    switch (command) {
        case ShapeCommand::InsertRow: return texts::timeInsertRow;
        case ShapeCommand::InsertColumn: return texts::timeInsertColumn;
        case ShapeCommand::ClearRow: return texts::timeClearRow;
        case ShapeCommand::ClearColumn: return texts::timeClearColumn;
        case ShapeCommand::DeleteRow: return texts::timeDeleteRow;
        // DeleteColumn leaves the switch for the final return, which gives the function a result
        // on every path. Without a default, a compiler that checks enum switches can point out a
        // new command that has no case.
        case ShapeCommand::DeleteColumn: break;
    }
    return texts::timeDeleteColumn;
}

}  // namespace

ShapeCommandsController::ShapeCommandsController(const Parts& parts, MenuActions& menus,
                                                 QObject* parent)
    : QObject(parent), m_parts(parts) {
    // Each menu item is paired with its command here, so a new shape command needs a row in this
    // table and a text in timingText.
    const std::pair<MenuCommand, ShapeCommand> items[] = {
        {MenuCommand::InsertRow, ShapeCommand::InsertRow},
        {MenuCommand::InsertColumn, ShapeCommand::InsertColumn},
        {MenuCommand::ClearRow, ShapeCommand::ClearRow},
        {MenuCommand::ClearColumn, ShapeCommand::ClearColumn},
        {MenuCommand::DeleteRow, ShapeCommand::DeleteRow},
        {MenuCommand::DeleteColumn, ShapeCommand::DeleteColumn}};
    // The init-capture copies the command into the lambda: C++17 does not let a structured binding
    // be captured by name alone, and the loop variable is gone when the menu fires.
    for (const auto& [item, command] : items)
        menus.bind(item, this, [this, command = command] { run(command); });
}

bool ShapeCommandsController::run(ShapeCommand command) {
    DocumentSession& session = m_parts.session;
    OperationStatus& status = m_parts.status;
    // What was just typed belongs to the requirement it was typed for, before anything moves.
    session.commitPendingEdit();
    if (command != ShapeCommand::InsertRow) status.startTiming();
    m_parts.markLines.hideAll();
    // Read after the commit above. Without a current cell both numbers are -1, and they go to
    // refusalOf like that.
    const QModelIndex cursor = m_parts.view.currentIndex();
    const int row = cursor.row(), column = cursor.column();

    if (const auto refusal = refusalOf(session.document(), command, row, column)) {
        m_parts.dialogs.error(*refusal);
        return false;
    }
    if (command == ShapeCommand::InsertRow) status.startTiming();
    status.showBusy();

    const bool en = m_parts.presentation.isEnglish();
    session.runShapeCommand(
        command, row, column,
        {m_parts.presentation.theme(), en,
         gridHeight(m_parts.metrics, session.document().roofHeight)});
    // The order differs on purpose of the result: a mark set during recalculation would be wiped
    // after a clear but would stay after an insert or delete.
    if (command == ShapeCommand::ClearRow || command == ShapeCommand::ClearColumn) {
        m_parts.calculation.recalculate();
        m_parts.calculation.clearMarks();
    } else {
        m_parts.calculation.clearMarks();
        m_parts.calculation.recalculate();
    }
    status.hideBusy();
    status.timingReport(timingText(command));
    // The cursor stays where it was, as far as the new shape has that cell.
    m_parts.markLines.holdWhile([&] {
        // Indexes start at 0, so the last valid one is the count less one. If the cursor was in
        // row 9 and the grid shrank from 10 rows to 9, min(9, 8) puts it in row 8.
        m_parts.view.setCursorCell(std::min(row, session.grid().rowCount() - 1),
                                   std::min(column, session.grid().columnCount() - 1));
    });
    return true;
}

}  // namespace kuv

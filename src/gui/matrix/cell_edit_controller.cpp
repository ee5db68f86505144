#include "gui/matrix/cell_edit_controller.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>

#include "core/matrix/cell_editing.h"
#include "core/presentation/texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/matrix/matrix_view.h"
#include "gui/matrix/undo_commands.h"
#include "gui/platform/qt_convert.h"
#include "gui/roof/roof_controller.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/window/main_window.h"
#include "gui/window/toolbar_row.h"

namespace kuv {

CellEditController::CellEditController(MainWindow& window, MatrixView& view)
    : QObject(&window), m_window(window), m_view(view) {
    connect(&view, &MatrixView::cursorMoved, this, &CellEditController::cursorMoved);
    connect(&view, &MatrixView::editBegan, this, &CellEditController::editBegan);
    connect(&view, &MatrixView::editEnded, this, &CellEditController::editEnded);
    connect(&view, &MatrixView::deletePressed, this, &CellEditController::deletePressed);
    connect(&view, &MatrixView::mouseMoved, this, [] { QToolTip::hideText(); });
    connect(&view, &MatrixView::rightPressed, this, [this](const QPoint& at) {
        m_cursorRow = m_view.currentIndex().row();
        m_cursorColumn = m_view.currentIndex().column();
        m_window.menu(MenuCommand::EditMenu)->popup(at);
    });
    // Releasing the right button ends any highlight of the technical requirement names.
    connect(&view, &MatrixView::rightReleased, this, [this] { m_window.roof().removeHighlight(); });
    connect(&view, &MatrixView::focusLost, this, [this] { m_window.markLines().hideAll(); });
}

void CellEditController::cursorMoved(int row, int column) {
    HouseDocument& doc = m_window.document();
    m_cursorRow = row;
    m_cursorColumn = column;
    doc.grid.setCursor(row, column);
    m_window.toolbarRow()->cursorBox()->setText(QStringLiteral("%1/%2").arg(row).arg(column));
    m_namesFromLabels = !isCompetitorNameCell(doc.shape, row, column);
    m_window.placeMarkLines(row, column);
    doc.grid.setFocusTextColor(
        focusTextColorFor(doc, row, column, m_window.theme(), doc.grid.focusTextColor()));
    showHint();
}

void CellEditController::showHint() {
    const auto hint = cellHint(m_window.document().shape, m_cursorRow, m_cursorColumn);
    if (!hint) {
        QToolTip::hideText();
        return;
    }
    const QModelIndex index = m_view.model()->index(m_cursorRow, m_cursorColumn);
    const QRect cell = m_view.visualRect(index);
    // Qt places a tip a little below the point it is given; aim above the cell's right edge so
    // that the tip never covers the cells the user is likely to click next.
    const QPoint anchor = cell.topRight() + QPoint(0, -2 * m_view.fontMetrics().height() - 12);
    QToolTip::showText(m_view.viewport()->mapToGlobal(anchor),
                       toQString(hint->pick(m_window.isEnglish())), m_view.viewport());
}

void CellEditController::editBegan(int row, int column) {
    m_cursorRow = m_editRow = row;
    m_cursorColumn = m_editColumn = column;
    m_startingText = m_window.document().grid.text(row, column);
    m_window.undoHistory().takeStartingContent(m_window.document().grid, row, column);
}

void CellEditController::editEnded(int row, int column) {
    // The edit may have been ended by moving to another cell: what counts is the edited cell.
    if (row != m_editRow || column != m_editColumn) return;
    m_editRow = m_editColumn = -1;
    if (m_window.document().grid.text(row, column) == m_startingText) return;
    finishEdit(row, column);
}

void CellEditController::finishEdit(int row, int column) {
    m_window.startTiming();
    m_window.undoHistory().recordChange(m_window.document().grid, row, column);
    m_window.syncUndoItems();
    m_window.undoCommands().mirrorToolbar();
    m_window.showBusy();
    m_window.calculation().clearMarks();
    m_window.calculation().recalculate(!m_namesFromLabels, m_startingText);
    m_window.markModified();
    m_window.timingReport(texts::timeCalculation);
    m_window.hideBusy();
    // The colours under the cursor may have changed.
    const QModelIndex cursor = m_view.currentIndex();
    if (cursor.isValid()) cursorMoved(cursor.row(), cursor.column());
}

void CellEditController::deletePressed() {
    const QModelIndex current = m_view.currentIndex();
    if (!current.isValid()) return;
    m_cursorRow = current.row();
    m_cursorColumn = current.column();
    m_window.undoHistory().takeStartingContent(m_window.document().grid, m_cursorRow,
                                               m_cursorColumn);
    const DeleteOutcome outcome = applyDeleteKey(m_window.document(), m_cursorRow, m_cursorColumn);
    if (outcome.effect == DeleteEffect::None) return;
    m_window.markModified();
    m_window.calculation().clearMarks();
    if (outcome.effect == DeleteEffect::EditEnded) {
        m_startingText = outcome.startingText;
        m_editRow = m_cursorRow;
        m_editColumn = m_cursorColumn;
        editEnded(m_cursorRow, m_cursorColumn);
    }
}

}  // namespace kuv

#include "gui/matrix/cell_edit_controller.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QCursor>
#include <QMenu>
#include <QToolTip>

#include "core/matrix/cell_editing.h"
#include "core/matrix/paste_block.h"
#include "core/presentation/texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/document/document_session.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/matrix/matrix_view.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/operation_status.h"

namespace kuv {

CellEditController::CellEditController(const Parts& parts, QObject* parent)
    : QObject(parent), m_parts(parts) {
    MatrixView* view = &parts.view;
    connect(view, &MatrixView::cursorMoved, this, &CellEditController::cursorMoved);
    connect(view, &MatrixView::editBegan, this, &CellEditController::editBegan);
    connect(view, &MatrixView::editEnded, this, &CellEditController::editEnded);
    connect(view, &MatrixView::deletePressed, this, &CellEditController::deletePressed);
    connect(view, &MatrixView::pasteRequested, this, &CellEditController::paste);
    connect(view, &MatrixView::deleteBlockPressed, this, &CellEditController::clearBlock);
    connect(view, &MatrixView::mouseMoved, this, [this](const QPoint& at) {
        // A tip window appearing under the pointer makes the system report a move where there
        // was none; only a real move takes the hint away.
        if (!m_hintPending && at != m_hintShownAt) QToolTip::hideText();
    });
    connect(view, &MatrixView::leftReleased, this, [this] {
        if (!m_hintPending) return;
        m_hintPending = false;
        showHint();
    });
    connect(view, &MatrixView::rightPressed, this, [this](const QPoint& at) {
        const QModelIndex current = m_parts.view.currentIndex();
        if (current.isValid())
            m_parts.session.setCursor(current.row(), current.column(),
                                      m_parts.presentation.theme());
        m_parts.editMenu->popup(at);
    });
    // Releasing the right button ends any highlight of the technical requirement names.
    connect(view, &MatrixView::rightReleased, this,
            [this] { m_parts.session.resetNameLabelColors(); });
    connect(view, &MatrixView::focusLost, this, [this] { m_parts.markLines.hideAll(); });
    connect(&parts.calculation, &CalculationCommands::refusedCell, view,
            &MatrixView::returnToCell);
}

void CellEditController::cursorMoved(int row, int column) {
    m_parts.session.setCursor(row, column, m_parts.presentation.theme());
    m_parts.markLines.place(row, column);
    // A tip shown while a mouse button is down is hidden by its release: show it afterwards.
    m_hintPending = QApplication::mouseButtons() & Qt::LeftButton;
    if (!m_hintPending) showHint();
}

void CellEditController::showHint() {
    const DocumentSession& session = m_parts.session;
    const auto hint = cellHint(session.shape(), session.cursorRow(), session.cursorColumn());
    if (!hint) {
        QToolTip::hideText();
        return;
    }
    MatrixView& view = m_parts.view;
    const QRect cell =
        view.visualRect(view.model()->index(session.cursorRow(), session.cursorColumn()));
    // Qt places a tip a little below the point it is given; aim above the cell's right edge so
    // that the tip never covers the cells the user is likely to click next.
    const QPoint anchor = cell.topRight() + QPoint(0, -2 * view.fontMetrics().height() - 12);
    m_hintShownAt = QCursor::pos();
    const QString text = toQString(hint->pick(m_parts.presentation.isEnglish()));
    // Qt leaves a shown tip where it is when the same text is shown again, and the cell below,
    // reached with Return, has the same hint: the shown tip goes first, so that a new one comes
    // over the new cell.
    if (QToolTip::isVisible() && QToolTip::text() == text)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("QTipLabel")) window->hide();
    QToolTip::showText(view.viewport()->mapToGlobal(anchor), text, view.viewport());
}

void CellEditController::editBegan(int row, int column) { m_parts.session.beginEdit(row, column); }

void CellEditController::editEnded(int row, int column) {
    if (m_parts.session.grid().text(row, column) != m_parts.session.startingText())
        finishEdit(row, column);
    m_parts.session.noteEditClosed();
}

void CellEditController::finishEdit(int row, int column) {
    DocumentSession& session = m_parts.session;
    OperationStatus& status = m_parts.status;
    status.startTiming();
    // An edit ends as the focus leaves it, to a menu opened by its Alt key among others.
    status.showBusy(OperationStatus::Input::Open);
    // A name typed into a header cell is the requirement's name: its label shows and saves it.
    if (row == 1) session.takeNamesFromHeaderCells();
    m_parts.calculation.clearMarks();
    m_parts.calculation.recalculateAfterEdit(row, column);
    // Recorded as the cell stands after the checks: a refused value got its old text back.
    session.recordEdit(row, column);
    status.timingReport(texts::timeCalculation);
    status.hideBusy();
    // The colours under the cursor may have changed.
    session.setCursor(session.cursorRow(), session.cursorColumn(), m_parts.presentation.theme());
}

void CellEditController::paste() {
    MatrixView& view = m_parts.view;
    const QModelIndex start = view.pasteStart();
    if (!start.isValid()) return;
    // A copy made here pastes its input cells alone, so that a row copied with its computed
    // cells lands in the same columns; anything else is read as a spreadsheet's text.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return;
    const QString ownFormat = QString::fromLatin1(MatrixView::inputCellsMimeType);
    const std::string text = data->hasFormat(ownFormat) ? data->data(ownFormat).toStdString()
                                                        : toStdString(data->text());
    m_parts.status.startTiming();
    // One value onto a selected block fills its input cells, as in a spreadsheet.
    const auto block = clipboardBlock(text);
    if (view.hasBlockSelection() && block.size() == 1 && block.front().size() == 1) {
        valuesWritten(m_parts.session.fillBlock(view.selectedBlock(), block.front().front()),
                      texts::pasteLeftOutBefore, texts::pasteLeftOutAfter);
        return;
    }
    valuesWritten(m_parts.session.paste(start.row(), start.column(), text),
                  texts::pasteLeftOutBefore, texts::pasteLeftOutAfter);
}

void CellEditController::clearBlock(const CellRange& block) {
    m_parts.status.startTiming();
    valuesWritten(m_parts.session.clearBlock(block), texts::clearKeptBefore,
                  texts::clearKeptAfter);
}

void CellEditController::valuesWritten(const PasteOutcome& outcome, const TextPair& leftOutBefore,
                                       const TextPair& leftOutAfter) {
    OperationStatus& status = m_parts.status;
    if (outcome.written > 0) {
        // One recalculation for the whole block.
        m_parts.calculation.clearMarks();
        m_parts.calculation.recalculate();
        status.timingReport(texts::timeCalculation);
    }
    if (outcome.refused) m_parts.calculation.reportRefusal(*outcome.refused);
    if (outcome.leftOut > 0) {
        const bool en = m_parts.presentation.isEnglish();
        status.note(std::string(leftOutBefore.pick(en)) + std::to_string(outcome.leftOut) +
                    std::string(leftOutAfter.pick(en)));
    }
}

void CellEditController::deletePressed() {
    const QModelIndex current = m_parts.view.currentIndex();
    if (!current.isValid()) return;
    DocumentSession& session = m_parts.session;
    session.setCursor(current.row(), current.column(), m_parts.presentation.theme());
    const DeleteOutcome outcome = session.deleteKey(current.row(), current.column());
    if (outcome.effect == DeleteEffect::None) return;
    m_parts.calculation.clearMarks();
    if (outcome.effect == DeleteEffect::EditEnded) editEnded(current.row(), current.column());
}

}  // namespace kuv

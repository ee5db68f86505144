#include "gui/matrix/matrix_view.h"

#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/matrix/paste_block.h"
#include "gui/matrix/matrix_grid_model.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/text_fit.h"

namespace kuv {

namespace {

// Paints a cell with the grid's own rules: per-cell word wrap, no selection colouring (cell
// colours carry meaning), the focused cell's text colour, and right and bottom grid lines.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(MatrixView* view) : QStyledItemDelegate(view), m_view(view) {}

    // Return ends the edit here as in the base class; the view learns whether Shift was held,
    // which decides where the cursor goes next.
    bool eventFilter(QObject* editor, QEvent* event) override {
        // The menus take the keyboard for a moment, not the edit: the text stays in its editor
        // as in a spreadsheet, Escape from a menu returns to it, and every command chosen
        // commits it first. Ending the edit here would run its checks, and a refusal's message
        // box, while a menu is being shown; the box closes the menu under Qt's feet as it
        // opens, which crashes the menu bar.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return false;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                m_view->noteReturnKey(key->modifiers());
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const MatrixGrid& grid = m_view->gridModel()->grid();
        QStyleOptionViewItem opt(option);
        prepare(opt, index);
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        const bool focused = m_view->hasFocus() && m_view->currentIndex() == index;
        if (focused) opt.palette.setColor(QPalette::Text, toQColor(grid.focusTextColor()));
        else if (auto fg = index.data(Qt::ForegroundRole); fg.isValid())
            opt.palette.setColor(QPalette::Text, fg.value<QColor>());

        opt.font = m_view->cellTextFont(opt, index);

        painter->fillRect(opt.rect, index.data(Qt::BackgroundRole).value<QColor>());
        // A selected block shows through a tint that keeps the cells' colours readable; the
        // cursor's cell alone keeps today's dotted frame only.
        if (option.state.testFlag(QStyle::State_Selected) && m_view->hasBlockSelection())
            painter->fillRect(opt.rect, QColor(0x33, 0x66, 0xCC, 0x50));
        opt.backgroundBrush = Qt::NoBrush;
        m_view->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, m_view);

        painter->save();
        painter->setPen(toQColor(grid.gridLineColor()));
        const QRect r = opt.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (focused) {
            painter->setPen(QPen(toQColor(grid.gridLineColor()), 1, Qt::DotLine));
            painter->drawRect(r.adjusted(1, 1, -2, -2));
        }
        painter->restore();
    }

    // The item's texts, font and word wrap, as the cell is painted.
    void prepare(QStyleOptionViewItem& opt, const QModelIndex& index) const {
        initStyleOption(&opt, index);
        if (m_view->gridModel()->grid().format(index.row(), index.column()).wordWrap)
            opt.features |= QStyleOptionViewItem::WrapText;
        else
            opt.features &= ~QStyleOptionViewItem::WrapText;
    }

private:
    MatrixView* m_view;
};

}  // namespace

namespace {

// What a name is measured by: its first character, and its first CJK one where the text has one,
// since that face sets the line's height.
QString nameLineSample(const QString& name) {
    QString sample = name.left(1);
    const auto wide = std::find_if(name.begin(), name.end(),
                                   [](QChar ch) { return ch.unicode() >= 0x2E80; });
    if (wide != name.end()) sample += *wide;
    return sample;
}

}  // namespace

QFont MatrixView::cellTextFont(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (option.text.isEmpty()) return option.font;
    // A name longer than its cell is shortened (the tip holds it whole), but its line is drawn
    // whole: the font is made small enough for the row's height.
    if (m_model->isNameCell(index.row(), index.column()))
        return fittedFont(option.font, nameLineSample(option.text),
                          QSize(QWIDGETSIZE_MAX, cellTextBox(option).height()),
                          cellTextFlags(option));
    return fittedFont(option.font, option.text, cellTextBox(option), cellTextFlags(option));
}

bool MatrixView::cellTextFits(const QModelIndex& index) const {
    const QStyleOptionViewItem option = cellOption(index);
    if (m_model->isNameCell(index.row(), index.column()))
        return textFits(cellTextFont(option, index), nameLineSample(option.text),
                        QSize(QWIDGETSIZE_MAX, cellTextBox(option).height()),
                        cellTextFlags(option));
    return textFits(cellTextFont(option, index), option.text, cellTextBox(option),
                    cellTextFlags(option));
}

QSize MatrixView::cellTextBox(const QStyleOptionViewItem& option) const {
    // Where the style draws an item's text: its text rectangle less a margin on either side.
    // Cells carry neither icons nor check boxes, so the box follows from the cell's size and
    // its wrapping alone; asking the style for every cell of every repaint costs a tenth of it.
    const bool wraps = option.features.testFlag(QStyleOptionViewItem::WrapText);
    const std::tuple key(option.rect.width(), option.rect.height(), wraps, style());
    if (const auto found = m_textBoxes.find(key); found != m_textBoxes.end()) return found->second;
    if (m_textBoxes.size() > 4096) m_textBoxes.clear();
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QSize box = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this)
                          .adjusted(margin, 0, -margin, 0)
                          .size();
    m_textBoxes.emplace(key, box);
    return box;
}

int MatrixView::cellTextFlags(const QStyleOptionViewItem& option) {
    return int(option.displayAlignment) |
           (option.features.testFlag(QStyleOptionViewItem::WrapText) ? int(Qt::TextWordWrap) : 0);
}

QStyleOptionViewItem MatrixView::cellOption(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    static_cast<CellDelegate*>(itemDelegate())->prepare(option, index);
    return option;
}

MatrixView::MatrixView(MatrixGridModel* model, QWidget* parent)
    : QTableView(parent), m_model(model) {
    setModel(model);
    setItemDelegate(new CellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    // The labels, the corner and the roof are laid over the cells where the layout puts them:
    // the cells never scroll away under them. The heights offered always fit the grid's area.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    // Shift with the arrows or the mouse selects a block, for Ctrl+C and Delete, as in a
    // spreadsheet.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Typing into a cell starts the in-place editor, as do a double click and F2.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::EditKeyPressed);
    setMouseTracking(true);
    setCornerButtonEnabled(false);
    connect(model, &MatrixGridModel::structureSynced, this, &MatrixView::applyStructure);
}

void MatrixView::applyColors() {
    const MatrixGrid& grid = m_model->grid();
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(grid.outsideBackground()));
    pal.setColor(QPalette::Window, toQColor(grid.outsideBackground()));
    setPalette(pal);
    viewport()->update();
}

void MatrixView::applyStructure() {
    const MatrixGrid& grid = m_model->grid();
    applyColors();

    clearSpans();
    for (const CellRange& m : grid.merges())
        setSpan(m.row0, m.col0, m.row1 - m.row0 + 1, m.col1 - m.col0 + 1);
    // Each resized row or column would have the view repaint everything right of or below it
    // on a timer of its own, after the paint that follows this: the whole grid twice. The view
    // is told once, here, instead.
    const QSignalBlocker rowSizes(verticalHeader());
    const QSignalBlocker columnSizes(horizontalHeader());
    for (int r = 0; r < grid.rowCount(); ++r) setRowHeight(r, grid.rowHeight(r));
    for (int c = 0; c < grid.columnCount(); ++c) {
        // Width 0 hides a column; hidden, the cursor also steps over it.
        setColumnHidden(c, grid.columnWidth(c) == 0);
        if (grid.columnWidth(c) > 0) setColumnWidth(c, grid.columnWidth(c));
    }
    updateGeometries();
    viewport()->update();
}

bool MatrixView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool wasEditing = state() == EditingState;
    const bool result = QTableView::edit(index, trigger, event);
    if (!wasEditing && state() == EditingState) {
        m_editRow = index.row();
        m_editColumn = index.column();
        // F2 (and a double click) edits the text as it is, the caret at its end, as in a
        // spreadsheet; only a cell entered with Tab has its text selected, to be typed over.
        if (trigger == EditKeyPressed || trigger == DoubleClicked) {
            if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) line->end(false);
        }
        emit editBegan(m_editRow, m_editColumn);
    }
    return result;
}

void MatrixView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const int row = m_editRow, column = m_editColumn;
    m_editRow = m_editColumn = -1;
    // Tab and Shift+Tab go on to the next input cell with its editor open, Return and
    // Shift+Return to the input cell below or above, as in a spreadsheet. The base class would
    // move inside the close, before the end of this edit could be reported: close first,
    // report, then move on. A command ending the edit moves nothing.
    std::optional<InputStep> step;
    if (hint == QAbstractItemDelegate::EditNextItem)
        step = InputStep::Next;
    else if (hint == QAbstractItemDelegate::EditPreviousItem)
        step = InputStep::Previous;
    else if (hint == QAbstractItemDelegate::SubmitModelCache && !m_commandCommit)
        step = m_returnGoesUp ? InputStep::Up : InputStep::Down;
    m_returnGoesUp = false;
    QTableView::closeEditor(editor, step ? QAbstractItemDelegate::NoHint : hint);
    if (row >= 0) emit editEnded(row, column);
    // A refused value keeps the cursor on its cell.
    if (!step || !isEnabled() || m_returnTo.isValid() || row < 0) return;
    const QPersistentModelIndex target = inputCellFrom(row, column, *step);
    if (!target.isValid()) return;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    const bool tab = *step == InputStep::Next || *step == InputStep::Previous;
    if (tab && target.isValid() && (model()->flags(target) & Qt::ItemIsEditable)) edit(target);
}

QModelIndex MatrixView::inputCellFrom(int row, int column, InputStep step) const {
    const auto next = nextInputCell(m_model->shape(), row, column, step);
    return next ? model()->index(next->first, next->second) : QModelIndex();
}

void MatrixView::scrollTo(const QModelIndex&, ScrollHint) {
    // Every cell is where the layout put it; moving the cursor never scrolls.
}

void MatrixView::wheelEvent(QWheelEvent* event) { event->ignore(); }

void MatrixView::commitPendingEdit() {
    if (m_editRow < 0) return;
    QWidget* editor = indexWidget(model()->index(m_editRow, m_editColumn));
    if (!editor) return;
    m_commandCommit = true;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    m_commandCommit = false;
}

void MatrixView::returnToCell(int row, int column, bool retype) {
    const bool queued = m_returnTo.isValid();
    m_returnTo = model()->index(row, column);
    m_returnRetypes = retype && !m_commandCommit;
    // Inside the change of the current cell (a click elsewhere ended the edit) the cursor cannot
    // be moved yet.
    if (!queued) QMetaObject::invokeMethod(this, &MatrixView::applyReturn, Qt::QueuedConnection);
}

void MatrixView::applyReturn() {
    const QPersistentModelIndex target = std::exchange(m_returnTo, QPersistentModelIndex());
    // Gone with the document it belonged to, or the window is closing.
    if (!target.isValid() || !isVisible()) return;
    if (isEditing()) {
        if (m_editRow == target.row() && m_editColumn == target.column()) return;
        commitPendingEdit();
    }
    setCurrentIndex(target);
    if (m_returnRetypes && isEnabled() && (model()->flags(target) & Qt::ItemIsEditable)) {
        setFocus(Qt::OtherFocusReason);
        edit(target);
    }
}

void MatrixView::reset() {
    QTableView::reset();
    m_editRow = m_editColumn = -1;
    m_blockSelected = false;  // the selection went with the cells
}

void MatrixView::setCursorCell(int row, int column) {
    setCurrentIndex(model()->index(row, column));
}

QModelIndex MatrixView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Tab and Shift+Tab visit the input cells only, row after row.
    if (action == MoveNext || action == MovePrevious) {
        const QModelIndex current = currentIndex();
        if (!current.isValid()) return current;
        const QModelIndex next = inputCellFrom(current.row(), current.column(),
                                               action == MoveNext ? InputStep::Next
                                                                  : InputStep::Previous);
        return next.isValid() ? next : current;
    }
    const QModelIndex index = QTableView::moveCursor(action, modifiers);
    if (!index.isValid() || !isColumnHidden(index.column())) return index;
    // A merged cell is entered at its top left, which may be a hidden column (the requirement
    // names are merged over three columns, the middle one visible): the cursor belongs on the
    // visible column, where typing shows and Delete works.
    const std::optional<CellRange> merge =
        m_model->grid().mergeAt(index.row(), index.column());
    if (!merge) return index;
    for (int c = merge->col0; c <= merge->col1; ++c)
        if (!isColumnHidden(c)) return model()->index(merge->row0, c);
    return index;
}

void MatrixView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) emit cursorMoved(current.row(), current.column());
}

CellRange MatrixView::selectedBlock() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        const QModelIndex current = currentIndex();
        return {current.row(), current.column(), current.row(), current.column()};
    }
    CellRange block{selected.front().row(), selected.front().column(), selected.front().row(),
                    selected.front().column()};
    for (const QModelIndex& index : selected) {
        block.row0 = std::min(block.row0, index.row());
        block.col0 = std::min(block.col0, index.column());
        block.row1 = std::max(block.row1, index.row());
        block.col1 = std::max(block.col1, index.column());
    }
    return block;
}

QModelIndex MatrixView::pasteStart() const {
    if (!hasBlockSelection()) return currentIndex();
    const MatrixGrid& grid = m_model->grid();
    QModelIndex start;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (isColumnHidden(index.column())) continue;
        if (!start.isValid() || index.row() < start.row() ||
            (index.row() == start.row() && index.column() < start.column()))
            start = index;
    }
    if (!start.isValid()) return currentIndex();
    const std::optional<CellRange> merged = grid.mergeAt(start.row(), start.column());
    return merged ? model()->index(merged->row0, merged->col0) : start;
}

void MatrixView::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    // A merged cell selected whole is one cell, and hidden columns count for nothing.
    const MatrixGrid& grid = m_model->grid();
    std::optional<std::pair<int, int>> first;
    bool found = false;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (isColumnHidden(index.column())) continue;
        const std::optional<CellRange> merged = grid.mergeAt(index.row(), index.column());
        const std::pair cell = merged ? std::pair(merged->row0, merged->col0)
                                      : std::pair(index.row(), index.column());
        if (!first) {
            first = cell;
        } else if (*first != cell) {
            found = true;
            break;
        }
    }
    // Every selected cell shows the tint, or none does.
    if (found != m_blockSelected) {
        m_blockSelected = found;
        viewport()->update();
    }
}

void MatrixView::copySelection() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const MatrixGrid& grid = m_model->grid();
    const bool several = hasBlockSelection();
    const CellRange block = several ? selectedBlock()
                                    : CellRange{current.row(), current.column(), current.row(),
                                                current.column()};
    // One cell is its text alone, to paste into a text box as well.
    const std::string text =
        several ? copiedBlock(grid, block) : grid.text(current.row(), current.column());
    auto* data = new QMimeData;
    data->setText(toDisplayText(text));
    data->setData(QString::fromLatin1(inputCellsMimeType),
                  QByteArray::fromStdString(copiedInputs(m_model->shape(), grid, block)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void MatrixView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && state() != EditingState) {
        if (hasBlockSelection())
            emit deleteBlockPressed(selectedBlock());
        else
            emit deletePressed();
        event->accept();
        return;
    }
    // Ctrl+C copies the selected block, or the cursor's cell, for a spreadsheet to paste.
    if (state() != EditingState && event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    // Ctrl+V on a cell pastes a block into the cells; in an open editor it pastes into the text.
    if (state() != EditingState && event->matches(QKeySequence::Paste)) {
        emit pasteRequested();
        event->accept();
        return;
    }
    // Return on a cell moves down to the next input cell, Shift+Return up, as in a spreadsheet.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != EditingState &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        const QModelIndex current = currentIndex();
        if (current.isValid()) {
            const QModelIndex next =
                inputCellFrom(current.row(), current.column(),
                              modifiers == Qt::ShiftModifier ? InputStep::Up : InputStep::Down);
            if (next.isValid()) setCurrentIndex(next);
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void MatrixView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::RightButton) emit rightPressed(event->globalPosition().toPoint());
}

void MatrixView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) emit rightReleased();
    if (event->button() == Qt::LeftButton) emit leftReleased();
}

void MatrixView::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    emit mouseMoved(event->globalPosition().toPoint());
}

void MatrixView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    emit focusLost();
}

}  // namespace kuv

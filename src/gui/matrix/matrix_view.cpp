#include "gui/matrix/matrix_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "gui/matrix/matrix_grid_model.h"
#include "gui/platform/qt_convert.h"

namespace kuv {

namespace {

// Paints a cell with the grid's own rules: per-cell word wrap, no selection colouring (cell
// colours carry meaning), the focused cell's text colour, and right and bottom grid lines.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(MatrixView* view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const MatrixGrid& grid = m_view->gridModel()->grid();
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (grid.format(index.row(), index.column()).wordWrap)
            opt.features |= QStyleOptionViewItem::WrapText;
        else
            opt.features &= ~QStyleOptionViewItem::WrapText;
        const bool focused = m_view->hasFocus() && m_view->currentIndex() == index;
        if (focused) opt.palette.setColor(QPalette::Text, toQColor(grid.focusTextColor()));
        else if (auto fg = index.data(Qt::ForegroundRole); fg.isValid())
            opt.palette.setColor(QPalette::Text, fg.value<QColor>());

        painter->fillRect(opt.rect, index.data(Qt::BackgroundRole).value<QColor>());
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

private:
    MatrixView* m_view;
};

}  // namespace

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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCornerButtonEnabled(false);
    connect(model, &MatrixGridModel::structureSynced, this, &MatrixView::applyStructure);
}

void MatrixView::applyStructure() {
    const MatrixGrid& grid = m_model->grid();
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(grid.outsideBackground()));
    pal.setColor(QPalette::Window, toQColor(grid.outsideBackground()));
    setPalette(pal);

    clearSpans();
    for (const CellRange& m : grid.merges())
        setSpan(m.row0, m.col0, m.row1 - m.row0 + 1, m.col1 - m.col0 + 1);
    for (int r = 0; r < grid.rowCount(); ++r) setRowHeight(r, grid.rowHeight(r));
    for (int c = 0; c < grid.columnCount(); ++c) setColumnWidth(c, grid.columnWidth(c));
    viewport()->update();
}

}  // namespace kuv

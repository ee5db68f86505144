/*
 * Presents the session's grid to Qt's item views, reading texts, formats and scores from the
 * session on demand and passing edits back to it. The row and column counts are the model's own
 * copies, since a view must not see them change outside a model reset. When the grid's structure
 * changes, the model marks itself as pending, returns no data and ignores further change signals
 * until one queued reset has copied the new counts. Fonts are cached, as views ask for them at
 * each paint.
 */
#include "gui/matrix/matrix_grid_model.h"

#include <QMetaObject>

#include "core/calc/recalculation.h"
#include "core/matrix/cell_editing.h"
#include "core/matrix/spoken_cells.h"
#include "gui/document/document_session.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

MatrixGridModel::MatrixGridModel(DocumentSession& session, const Presentation& presentation,
                                 QObject* parent)
    : QAbstractTableModel(parent),
      m_session(session),
      m_presentation(presentation),
      m_rows(session.grid().rowCount()),
      m_columns(session.grid().columnCount()) {
    connect(&session, &DocumentSession::gridCellsChanged, this, &MatrixGridModel::cellsChanged);
    connect(&session, &DocumentSession::gridStructureChanged, this,
            &MatrixGridModel::structureChanged);
    connect(&presentation, &Presentation::showsScoresChanged, this,
            &MatrixGridModel::scoresShownChanged);
}

const MatrixGrid& MatrixGridModel::grid() const { return m_session.grid(); }

const DocumentShape& MatrixGridModel::shape() const { return m_session.shape(); }

// A table's cells have no children, hence 0 for a valid parent. The count is the one from the last
// reset, which may differ from the grid's while a sync is pending.
int MatrixGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int MatrixGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QFont MatrixGridModel::cellFont(int row, int column) const {
    const CellFormat& f = grid().format(row, column);
    const int size = grid().fontSize(row, column);
    // Face, size and weight together identify a font: "Arial/10b" is bold, "Arial/10n" is not. An
    // empty face gives "/10n" and keeps the application's default family.
    const QString key = toQString(f.fontFace) + QLatin1Char('/') + QString::number(size) +
                        (f.bold ? QLatin1Char('b') : QLatin1Char('n'));
    auto it = m_fonts.constFind(key);
    if (it != m_fonts.constEnd()) return *it;
    QFont font;
    if (!f.fontFace.empty()) font.setFamily(toQString(f.fontFace));
    font.setPointSize(size);
    font.setBold(f.bold);
    m_fonts.insert(key, font);
    return font;
}

// The customer names stand in column 0 from the row of requirement 1 to that of requirement N,
// both included; competitor names are found by the shared shape rule.
bool MatrixGridModel::isNameCell(int row, int column) const {
    const DocumentShape& sh = m_session.shape();
    if (column == 0 && row >= sh.customerRow(1) && row <= sh.customerRow(sh.N())) return true;
    return isCompetitorNameCell(sh, row, column);
}

QVariant MatrixGridModel::data(const QModelIndex& index, int role) const {
    // While a sync is pending, an index may lie outside the changed grid, so no role reads from
    // it.
    if (!index.isValid() || m_syncPending) return {};
    const int r = index.row(), c = index.column();
    switch (role) {
        case Qt::DisplayRole:
            // Scores turned off show their colour alone: no digit to paint, print or export.
            if (!m_presentation.showsScores() && shape().isScoreCell(r, c)) return QString();
            return toDisplayText(grid().text(r, c));
        // The edit text ignores the score display setting: an editor opened on a score whose digit
        // is hidden still receives its value.
        case Qt::EditRole: return toDisplayText(grid().text(r, c));
        case Qt::BackgroundRole: return toQColor(grid().format(r, c).background);
        case Qt::ForegroundRole: {
            const CellFormat& format = grid().format(r, c);
            // Filled by relationshipColor but not used further; only the returned bool matters.
            // The text colour is chosen against the cell's actual background, so a shown digit
            // stays readable on it.
            Color scoreColor;
            if (m_presentation.showsScores() && shape().isScoreCell(r, c) &&
                !grid().text(r, c).empty() && relationshipColor(grid().text(r, c), scoreColor))
                return toQColor(contrastingTextColor(format.background));
            return toQColor(format.textColor);
        }
        case Qt::FontRole: return cellFont(r, c);
        case Qt::ToolTipRole:
            // A name longer than its cell is shortened there; the tip shows it whole.
            if (isNameCell(r, c) && !grid().text(r, c).empty())
                return toDisplayText(grid().text(r, c));
            return {};
        case Qt::AccessibleTextRole:
            // A screen reader says which requirement and which column a cell belongs to, and a
            // score's strength in words.
            return toQString(spokenCell(m_session.document(), r, c, m_presentation.isEnglish()));
        case Qt::TextAlignmentRole:
            return grid().format(r, c).centered ? int(Qt::AlignCenter)
                                                : int(Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
    }
}

// A cell can be selected even when it can't be edited. Editing needs both conditions: the grid
// doesn't hold it read-only, and no fixed caption covers it.
Qt::ItemFlags MatrixGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!grid().isReadOnly(index.row(), index.column()) &&
        !isUnderFixedCaption(m_session.shape(), index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

// The session decides whether the text is taken, and its answer is returned. No dataChanged is
// emitted here; repainting follows from the session's gridCellsChanged signal through
// cellsChanged.
bool MatrixGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    return m_session.setCellText(index.row(), index.column(), toStdString(value.toString()));
}

void MatrixGridModel::cellsChanged(const CellRange& range) {
    if (m_syncPending) return;  // the coming reset repaints everything
    emit dataChanged(index(range.row0, range.col0), index(range.row1, range.col1));
}

void MatrixGridModel::scoresShownChanged() {
    if (m_syncPending) return;
    const DocumentShape& sh = shape();
    // Rows and columns count from 0, so the last score cell exists only if the counts exceed its
    // indexes: a last score row of 12 needs at least 13 rows. Otherwise index() would give an
    // invalid corner for the range.
    if (m_rows <= sh.customerRow(sh.N()) || m_columns <= sh.technicalColumn(sh.M())) return;
    // Only the digit and its colour depend on the setting; the background stays, so the other
    // roles need no refresh.
    emit dataChanged(index(sh.customerRow(1), sh.technicalColumn(1)),
                     index(sh.customerRow(sh.N()), sh.technicalColumn(sh.M())),
                     {Qt::DisplayRole, Qt::ForegroundRole});
}

void MatrixGridModel::structureChanged() {
    if (m_syncPending) return;
    // Set at once, not in the queued call: it silences data() from the first change on and makes
    // later structure signals return early. Ten signals during one layout thus lead to one reset.
    m_syncPending = true;
    // A layout changes the structure many times; the view follows once, when it is done.
    QMetaObject::invokeMethod(
        this, [this] { if (m_syncPending) syncStructure(); }, Qt::QueuedConnection);
}

// The order matters. The counts change only between the begin and end of the reset, as Qt
// requires. The flag is cleared before endResetModel, because views may read cells in response and
// would otherwise get empty values. structureSynced comes last, when the views already know the
// new size.
void MatrixGridModel::syncStructure() {
    beginResetModel();
    m_rows = grid().rowCount();
    m_columns = grid().columnCount();
    m_syncPending = false;
    endResetModel();
    emit structureSynced();
}

}  // namespace kuv

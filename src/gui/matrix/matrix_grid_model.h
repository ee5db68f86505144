#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>

#include "core/matrix/document_shape.h"
#include "core/matrix/matrix_grid.h"

namespace kuv {

class DocumentSession;
class Presentation;

// Shows the session's grid to a QTableView. The grid stays the only holder of the cells; the
// model translates its cells, formats and merges into Qt's roles, and typed texts go back through
// the session. A relationship cell's digit takes a colour that reads on its background while the
// presentation shows scores, and its background's colour otherwise.
class MatrixGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    MatrixGridModel(DocumentSession& session, const Presentation& presentation,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const MatrixGrid& grid() const;
    const DocumentShape& shape() const;
    QFont cellFont(int row, int column) const;
    // A cell holding a name the user typed (a customer requirement or a rated role), which may be
    // shortened where it is longer than its cell; every other text is drawn whole.
    bool isNameCell(int row, int column) const;

    // Brings the view in step with the grid's shape, sizes and merges now.
    void syncStructure();

signals:
    void structureSynced();

private:
    void cellsChanged(const CellRange& range);
    void structureChanged();
    void scoresShownChanged();

    DocumentSession& m_session;
    const Presentation& m_presentation;
    int m_rows = 0;
    int m_columns = 0;
    bool m_syncPending = false;
    mutable QHash<QString, QFont> m_fonts;
};

}  // namespace kuv

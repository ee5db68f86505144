#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>

#include "core/matrix/matrix_grid.h"

namespace kuv {

// Shows a MatrixGrid to a QTableView. The grid stays the only holder of the cells; the model
// translates its cells, formats and merges into Qt's roles.
class MatrixGridModel : public QAbstractTableModel, public GridObserver {
    Q_OBJECT
public:
    explicit MatrixGridModel(MatrixGrid& grid, QObject* parent = nullptr);
    ~MatrixGridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    MatrixGrid& grid() { return m_grid; }
    const MatrixGrid& grid() const { return m_grid; }
    QFont cellFont(int row, int column) const;

    // Brings the view in step with the grid's shape, sizes and merges now.
    void syncStructure();

signals:
    void structureSynced();

private:
    void cellsChanged(const CellRange& range) override;
    void structureChanged() override;

    MatrixGrid& m_grid;
    int m_rows = 0;
    int m_columns = 0;
    bool m_syncPending = false;
    mutable QHash<QString, QFont> m_fonts;
};

}  // namespace kuv

#pragma once

#include <QTableView>

namespace kuv {

class MatrixGridModel;

// The grid on screen: no headers, no frame, the grid's spans and sizes, its own grid lines and
// the focused cell's text colour.
class MatrixView : public QTableView {
    Q_OBJECT
public:
    explicit MatrixView(MatrixGridModel* model, QWidget* parent = nullptr);

    MatrixGridModel* gridModel() const { return m_model; }

    // Applies the grid's merges, row heights and column widths.
    void applyStructure();

private:
    MatrixGridModel* m_model;
};

}  // namespace kuv

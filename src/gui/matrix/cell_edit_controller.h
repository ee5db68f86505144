#pragma once

#include <QObject>
#include <string>

namespace kuv {

class MainWindow;
class MatrixView;

// Everything around one cell: the hint and cursor box when the cursor moves, the starting text
// when an edit begins, the recalculation when it ends with a change, and the Delete key.
class CellEditController : public QObject {
    Q_OBJECT
public:
    CellEditController(MainWindow& window, MatrixView& view);

    int cursorRow() const { return m_cursorRow; }
    int cursorColumn() const { return m_cursorColumn; }
    // True unless the cursor stands on a competitor name cell.
    bool namesFromLabels() const { return m_namesFromLabels; }
    const std::string& startingText() const { return m_startingText; }

    void cursorMoved(int row, int column);
    void editBegan(int row, int column);
    void editEnded(int row, int column);
    void deletePressed();

private:
    void finishEdit(int row, int column);
    void showHint();

    MainWindow& m_window;
    MatrixView& m_view;
    int m_cursorRow = 0;
    int m_cursorColumn = 0;
    int m_editRow = -1;  // the cell whose edit is open
    int m_editColumn = -1;
    std::string m_startingText;
    bool m_namesFromLabels = true;
};

}  // namespace kuv

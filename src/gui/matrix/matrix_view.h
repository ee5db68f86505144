#pragma once

#include <map>
#include <tuple>

#include <QPersistentModelIndex>
#include <QTableView>

#include "core/matrix/input_cells.h"
#include "core/matrix/matrix_grid.h"

namespace kuv {

class MatrixGridModel;

// The grid on screen: no headers, no frame, the grid's spans and sizes, its own grid lines and
// the focused cell's text colour.
class MatrixView : public QTableView {
    Q_OBJECT
public:
    explicit MatrixView(MatrixGridModel* model, QWidget* parent = nullptr);

    MatrixGridModel* gridModel() const { return m_model; }

    // How a cell's text is drawn: the item as the delegate paints it, the box its text gets, the
    // layout flags, and the font, which is the cell's own unless the text would not fit whole
    // (then smaller; names the user typed are shortened instead, their tip shows them whole, and
    // made smaller only as far as the row's height asks).
    QStyleOptionViewItem cellOption(const QModelIndex& index) const;
    QSize cellTextBox(const QStyleOptionViewItem& option) const;
    static int cellTextFlags(const QStyleOptionViewItem& option);
    QFont cellTextFont(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Whether the cell's text is drawn whole (a name: its line as high as the cell).
    bool cellTextFits(const QModelIndex& index) const;
    using QTableView::edit;

    // Applies the grid's merges, row heights and column widths, and its colours.
    void applyStructure();
    // The grid's own colours: the area outside the cells.
    void applyColors();
    // Commits and closes an open cell editor; the end of its edit is reported before this returns.
    void commitPendingEdit();
    bool isEditing() const { return m_editRow >= 0; }
    void setCursorCell(int row, int column);
    // The cells selected with Shift or the mouse: their bounding block, or the cursor's cell.
    CellRange selectedBlock() const;
    // Puts the selected block, or the cursor's cell, on the clipboard (Ctrl+C, Edit › Copy).
    void copySelection();
    // Where a paste begins: the selected block's top left visible cell, or the cursor's.
    QModelIndex pasteStart() const;
    // The clipboard format of a copy made here: the copied input cells alone (copiedInputs),
    // beside the text as shown for other programs.
    static constexpr const char* inputCellsMimeType = "application/x-kuvalan-input-cells";
    // More than the cursor's cell is selected.
    bool hasBlockSelection() const { return m_blockSelected; }
    // After a refused value: the cursor goes back to the refused cell once the event that ended
    // the edit is over, instead of moving on, and with `retype` its editor opens again. An edit
    // ended by a command only gets the cursor back: the command goes on with the document.
    void returnToCell(int row, int column, bool retype);
    // A reset closes any editor without ending its edit: nothing is being edited afterwards.
    void reset() override;
    // The editor saw Return or Enter: with Shift the cursor goes up once the edit has ended.
    void noteReturnKey(Qt::KeyboardModifiers modifiers) {
        m_returnGoesUp = modifiers.testFlag(Qt::ShiftModifier);
    }

signals:
    void cursorMoved(int row, int column);
    void editBegan(int row, int column);
    // After the editor has closed, however the edit ended, and before the cursor moves on.
    void editEnded(int row, int column);
    void deletePressed();
    void deleteBlockPressed(const kuv::CellRange& block);  // Delete on a selected block
    void pasteRequested();  // Ctrl+V on a cell, no editor open
    void rightPressed(const QPoint& globalPos);
    void rightReleased();
    void leftReleased();
    void mouseMoved(const QPoint& globalPos);
    void focusLost();

public:
    // The grid never scrolls: the labels and the roof over it would no longer match its cells.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyReturn();
    // The input cell a step of Tab, Shift+Tab, Return or Shift+Return leads to from a cell;
    // invalid at the end of the way.
    QModelIndex inputCellFrom(int row, int column, InputStep step) const;

    MatrixGridModel* m_model;
    int m_editRow = -1;
    int m_editColumn = -1;
    bool m_commandCommit = false;  // a command is ending the edit
    QPersistentModelIndex m_returnTo;
    bool m_returnRetypes = false;
    bool m_returnGoesUp = false;
    bool m_blockSelected = false;  // kept with the selection: every cell's paint asks
    // cellTextBox's answers by cell width, height, wrapping and style.
    mutable std::map<std::tuple<int, int, bool, const QStyle*>, QSize> m_textBoxes;
};

}  // namespace kuv

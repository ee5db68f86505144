#pragma once

#include <QObject>
#include <QPoint>

#include "core/matrix/matrix_grid.h"
#include "core/presentation/text_pair.h"

class QMenu;

namespace kuv {

struct PasteOutcome;
class CalculationCommands;
class DocumentSession;
class MarkLineOverlay;
class MatrixView;
class OperationStatus;
class Presentation;

// Everything around one cell: the hint and the focused cell's colour when the cursor moves, the
// starting text when an edit begins, the follow-up when it ends with a change, and the Delete key.
class CellEditController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        MatrixView& view;
        const Presentation& presentation;
        OperationStatus& status;
        CalculationCommands& calculation;
        MarkLineOverlay& markLines;
        QMenu* editMenu;  // the pop-up of the right button
    };
    CellEditController(const Parts& parts, QObject* parent);

    void cursorMoved(int row, int column);
    // Ctrl+V: the clipboard's block into the cells from the cursor.
    void paste();
    void editBegan(int row, int column);
    // The end of an edit of (row, column), however it ended.
    void editEnded(int row, int column);
    void deletePressed();
    // Delete on a selected block: its input cells emptied, as one step.
    void clearBlock(const CellRange& block);

private:
    // Undo record, recalculation, modified mark and timing report of a changed cell.
    void finishEdit(int row, int column);
    // After a paste or a cleared block: one recalculation, the refusal explained, and the
    // values left out counted in the status bar between the two texts.
    void valuesWritten(const PasteOutcome& outcome, const TextPair& leftOutBefore,
                       const TextPair& leftOutAfter);
    void showHint();

    Parts m_parts;
    bool m_hintPending = false;  // the hint of a clicked cell waits for the button's release
    QPoint m_hintShownAt;        // where the pointer was when the hint appeared
};

}  // namespace kuv

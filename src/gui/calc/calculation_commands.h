#pragma once

#include <QObject>

#include "core/calc/extreme_marking.h"
#include "core/calc/recalculation.h"

namespace kuv {

class DocumentSession;
class MenuActions;
class OperationStatus;
class Presentation;
class UserDialogs;

// The one place that runs the recalculation for the window and shows what it refused, and the
// Analyze menu's top-three and bottom-three marking.
class CalculationCommands : public QObject {
    Q_OBJECT
public:
    CalculationCommands(DocumentSession& session, const Presentation& presentation,
                        const UserDialogs& dialogs, OperationStatus& status, MenuActions& menus,
                        QObject* parent);

    // Validates and recalculates every weight; returns whether the pass completed. Each refusal
    // is shown (its time not counted in the operation's), and the cursor is sent to the first
    // refused cell (refusedCell). A refused cell keeps its text: a value read from a file stays
    // as read.
    bool recalculate();
    // The same after the edit of (row, column) ended: that cell, if refused, gets back the text
    // it had before the edit, and its editor is to be opened again for the user to retype;
    // other refused cells are named in their messages, the cursor stays.
    bool recalculateAfterEdit(int row, int column);
    // A value refused before it was written (a paste stopped at it): its message, naming its
    // place, and the cursor on its cell.
    void reportRefusal(const Rejection& rejection);

    void markExtremes(MarkOrder order);
    void clearMarks();

signals:
    // The cursor belongs on this refused cell; `retype` when its editor should open again.
    void refusedCell(int row, int column, bool retype);

private:
    bool run(int editedRow, int editedColumn);

    DocumentSession& m_session;
    const Presentation& m_presentation;
    const UserDialogs& m_dialogs;
    OperationStatus& m_status;
    MenuActions& m_menus;
};

}  // namespace kuv

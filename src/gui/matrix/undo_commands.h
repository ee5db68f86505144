#pragma once

#include <QObject>
#include <functional>

class QAction;

namespace kuv {

class CalculationCommands;
class DocumentSession;
class MenuActions;
class Presentation;
struct DocumentStep;

// Undo and Redo from the Edit menu, its pop-up, the toolbar and the keyboard: one step of the
// document's history each. The four actions take their enabled state and their captions ("Undo
// Delete row 3") from the history; every step is followed by a recalculation, so that no one
// reads weights that no longer match the cells, and by the cursor where the step left it.
class UndoCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        CalculationCommands& calculation;
        const Presentation& presentation;
        QAction* toolbarUndo;
        QAction* toolbarRedo;
        std::function<void(int row, int column)> moveCursor;  // the grid view's cursor
    };
    UndoCommands(const Parts& parts, MenuActions& menus, QObject* parent);

    void undo();
    void redo();
    // Enabled states, menu captions and toolbar tips anew, in the interface language.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepped(const DocumentStep* step);

    Parts m_parts;
    QAction* m_menuUndo;
    QAction* m_menuRedo;
};

}  // namespace kuv

#pragma once

#include <QObject>

class QAction;

namespace kuv {

class CalculationCommands;
class DocumentSession;
class MenuActions;

// Undo and Redo from the Edit menu, from the toolbar and from the keyboard. The menu commands
// only put the text back; the toolbar buttons also recalculate, and so do the keys, so that a
// keyboard user never reads weights that no longer match the cells.
class UndoCommands : public QObject {
    Q_OBJECT
public:
    UndoCommands(DocumentSession& session, CalculationCommands& calculation, MenuActions& menus,
                 QAction* toolbarUndo, QAction* toolbarRedo, QObject* parent);

    void undoFromMenu();
    void redoFromMenu();
    void undoFromToolbar();
    void redoFromToolbar();
    // The toolbar's Undo and Redo buttons take the state of the menu items.
    void mirrorToolbar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncMenuItems();

    DocumentSession& m_session;
    CalculationCommands& m_calculation;
    QAction* m_menuUndo;
    QAction* m_menuRedo;
    QAction* m_toolbarUndo;
    QAction* m_toolbarRedo;
};

}  // namespace kuv

#pragma once

#include <QObject>

namespace kuv {

class MainWindow;

// Undo and Redo from the Edit menu and from the toolbar. The menu commands only put the text
// back; the toolbar buttons also recalculate.
class UndoCommands : public QObject {
    Q_OBJECT
public:
    explicit UndoCommands(MainWindow& window);

    void undoFromMenu();
    void redoFromMenu();
    void undoFromToolbar();
    void redoFromToolbar();
    // The toolbar's Undo and Redo buttons take the state of the menu items.
    void mirrorToolbar();

private:
    void afterStep();
    void recalculate();

    MainWindow& m_window;
};

}  // namespace kuv

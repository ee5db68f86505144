#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QWidget>

#include "gui/shell/line_widget.h"

namespace kuv {

// The row at the top left: the five toolbar buttons, the autosave caption and interval box, and
// the separator lines under and after them.
class ToolbarRow : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarRow(QWidget* parent = nullptr);

    QAction* newAction() const { return m_new; }
    QAction* openAction() const { return m_open; }
    QAction* saveAction() const { return m_save; }
    QAction* redoAction() const { return m_redo; }
    QAction* undoAction() const { return m_undo; }
    QLineEdit* intervalBox() const { return m_interval; }
    QLabel* autosaveCaption() const { return m_caption; }
    QLineEdit* cursorBox() const { return m_cursorBox; }
    int toolbarHeight() const;

    // Captions and tips in one language; the caption's width follows the language. Until the
    // first call the row has no texts and is not arranged.
    void setTexts(bool isEnglish);
    void setColors(const QColor& background, const QColor& text, const QColor& line);
    // Shows or hides the whole row: buttons, autosave caption and box, separators.
    void setRowShown(bool shown);

private:
    void arrange(int captionWidth);

    QToolBar* m_toolbar;
    QAction* m_new;
    QAction* m_open;
    QAction* m_save;
    QAction* m_redo;
    QAction* m_undo;
    QLabel* m_caption;
    QLineEdit* m_interval;
    LineWidget* m_underline;
    LineWidget* m_separator;
    QLineEdit* m_cursorBox;  // "row/column" of the grid cursor
};

}  // namespace kuv

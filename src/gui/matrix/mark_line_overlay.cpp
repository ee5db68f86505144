/*
 * Keeps eight line widgets on the canvas in step with one MarkLines value. place() works out new
 * lines from the document, the menu ticks and the previous lines, then passes them to apply(), the
 * one place that moves the widgets. The hide methods change the stored flags together with the
 * widgets, so lines() agrees with the screen.
 */
#include "gui/matrix/mark_line_overlay.h"

#include <QAction>

#include "gui/document/document_session.h"
#include "gui/platform/qt_convert.h"
#include "gui/shell/line_widget.h"

namespace kuv {

MarkLineOverlay::MarkLineOverlay(QWidget* canvas, const DocumentSession& session,
                                 QAction* wholeRow, QAction* wholeColumn)
    : QObject(canvas), m_session(session), m_wholeRow(wholeRow), m_wholeColumn(wholeColumn) {
    // The canvas becomes the parent of each line and deletes it.
    for (auto& w : m_widgets) {
        w = new LineWidget(canvas);
        w->hide();
    }
    wholeRow->setEnabled(true);
    wholeColumn->setEnabled(true);
    // Unticking an item hides its lines; ticking shows nothing until the cursor moves.
    connect(wholeRow, &QAction::toggled, this, [this](bool checked) {
        if (!checked) hideRow();
    });
    connect(wholeColumn, &QAction::toggled, this, [this](bool checked) {
        if (!checked) hideColumn();
    });
}

void MarkLineOverlay::place(int row, int column) {
    // Set during holdWhile(), which restores the earlier value afterwards, so nested holds stay
    // held until the outermost ends.
    if (m_held) return;
    const MarkOptions options{m_wholeRow->isChecked(), m_wholeColumn->isChecked()};
    apply(placeMarkLines(m_session.document(), row, column, options, m_gridTop, m_lines));
}

// Neither the hold nor the menu ticks are consulted here; a caller that applies lines directly
// decides for itself.
void MarkLineOverlay::apply(const MarkLines& lines) {
    m_lines = lines;
    // Side i of the row uses widget i and the same side of the column widget i + 4, so side 2 uses
    // widgets 2 and 6.
    for (size_t i = 0; i < 4; ++i) {
        m_widgets[i]->setGeometry(toQRect(lines.row[i]));
        m_widgets[i]->setVisible(lines.rowShown);
        m_widgets[i + 4]->setGeometry(toQRect(lines.column[i]));
        m_widgets[i + 4]->setVisible(lines.columnShown);
    }
}

void MarkLineOverlay::hideRow() {
    // The rectangles stay stored; only the flag is cleared.
    m_lines.rowShown = false;
    for (size_t i = 0; i < 4; ++i) m_widgets[i]->hide();
}

void MarkLineOverlay::hideColumn() {
    m_lines.columnShown = false;
    for (size_t i = 4; i < 8; ++i) m_widgets[i]->hide();
}

void MarkLineOverlay::hideAll() {
    hideRow();
    hideColumn();
}

void MarkLineOverlay::setStyle(const QColor& color, LineStyle style) {
    for (LineWidget* w : m_widgets) {
        w->setColor(color);
        w->setLineStyle(style);
    }
}

void MarkLineOverlay::raise() {
    for (LineWidget* w : m_widgets) w->raise();
}

}  // namespace kuv

#include "gui/matrix/mark_line_overlay.h"

#include "gui/platform/qt_convert.h"
#include "gui/window/line_widget.h"

namespace kuv {

MarkLineOverlay::MarkLineOverlay(QWidget* parent) {
    for (auto& w : m_widgets) {
        w = new LineWidget(parent);
        w->hide();
    }
}

void MarkLineOverlay::apply(const MarkLines& lines) {
    m_lines = lines;
    for (size_t i = 0; i < 4; ++i) {
        m_widgets[i]->setGeometry(toQRect(lines.row[i]));
        m_widgets[i]->setVisible(lines.rowShown);
        m_widgets[i + 4]->setGeometry(toQRect(lines.column[i]));
        m_widgets[i + 4]->setVisible(lines.columnShown);
    }
}

void MarkLineOverlay::hideRow() {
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

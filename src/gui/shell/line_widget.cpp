/*
 * Shows a line as a thin widget that lets mouse events through: the geometry carries position and
 * direction, and painting adds colour and style.
 */
#include "gui/shell/line_widget.h"

#include <QPainter>
#include <algorithm>

namespace kuv {

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(const Line& line) {
    // The ends may come in either order. From (60,5) to (10,5) gives x 10, y 5, width 50 and
    // height 1, since a zero height would show nothing.
    const int x = std::min(line.x1, line.x2), y = std::min(line.y1, line.y2);
    setGeometry(x, y, std::max(1, std::abs(line.x2 - line.x1)),
                std::max(1, std::abs(line.y2 - line.y1)));
}

void LineWidget::setColor(const QColor& color) {
    m_color = color;
    update();
}

void LineWidget::setLineStyle(LineStyle style) {
    m_style = style;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    if (m_style == LineStyle::None) return;
    // Indexed by the number of the LineStyle value, so both must keep the same order.
    static const Qt::PenStyle styles[] = {Qt::NoPen,   Qt::SolidLine,   Qt::DashLine,
                                          Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    QPainter p(this);
    p.setPen(QPen(m_color, 1, styles[static_cast<int>(m_style)]));
    if (width() >= height())
        p.drawLine(0, 0, width() - 1, 0);
    else
        p.drawLine(0, 0, 0, height() - 1);
}

}  // namespace kuv

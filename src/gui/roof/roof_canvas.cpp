#include "gui/roof/roof_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/platform/qt_convert.h"

namespace kuv {

RoofCanvas::RoofCanvas(const HouseDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setMouseTracking(true);
}

void RoofCanvas::applyLayout(const Rect& rect, std::vector<Line> lattice,
                             std::vector<MarkerPlacement> markers) {
    setGeometry(toQRect(rect));
    m_lattice = std::move(lattice);
    m_markers = std::move(markers);
    update();
}

void RoofCanvas::setColors(const QColor& background, const QColor& line) {
    m_background = background;
    m_line = line;
    update();
}

int RoofCanvas::markerAt(const QPoint& point) const {
    for (const MarkerPlacement& m : m_markers)
        if (toQRect(m.rect).contains(point)) return m.index;
    return 0;
}

QColor RoofCanvas::markerFill(int index) const {
    const auto i = static_cast<size_t>(index - 1);
    const Correlation state =
        i < m_document.markers.size() ? m_document.markers[i] : Correlation::None;
    switch (state) {
        case Correlation::Positive: return toQColor(colors::positiveMarker);
        case Correlation::Negative: return toQColor(colors::negativeMarker);
        case Correlation::None: break;
    }
    return m_background;
}

void RoofCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_background);
    p.setPen(m_line);
    for (const Line& l : m_lattice) p.drawLine(l.x1, l.y1, l.x2, l.y2);
    for (const MarkerPlacement& m : m_markers) p.fillRect(toQRect(m.rect), markerFill(m.index));
}

void RoofCanvas::mousePressEvent(QMouseEvent* event) {
    const int marker = markerAt(event->position().toPoint());
    if (marker == 0) return;
    if (event->button() == Qt::LeftButton) emit markerLeftPressed(marker);
    if (event->button() == Qt::RightButton)
        emit markerRightPressed(marker, event->globalPosition().toPoint());
}

void RoofCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        emit rightReleased(markerAt(event->position().toPoint()));
}

void RoofCanvas::mouseMoveEvent(QMouseEvent* event) {
    emit markerHovered(markerAt(event->position().toPoint()));
}

}  // namespace kuv

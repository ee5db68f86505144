/*
 * Paints one pointer picture for each of the three marker brushes at the first request and returns
 * copies of them from then on.
 */
#include "gui/roof/brush_cursors.h"

#include <QPainter>
#include <QPixmap>

#include "core/presentation/color.h"
#include "gui/platform/qt_convert.h"

namespace kuv {

namespace {

constexpr int kSize = 13;

// A small arrow in the top left corner with a swatch of what the brush paints.
QCursor drawCursor(const QColor& fill, bool eraser) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    const QPoint arrow[] = {{0, 0}, {6, 0}, {0, 6}};
    p.drawPolygon(arrow, 3);
    // An outline one pixel wide reaches one pixel beyond the rectangle's size: it covers 5 to 12
    // both ways, and 12 is the last pixel of the 13 pixel picture.
    const QRect swatch(5, 5, 7, 7);
    p.setBrush(fill);
    p.drawRect(swatch);
    if (eraser) {
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(swatch.topLeft(), swatch.bottomRight());
        p.drawLine(swatch.topRight(), swatch.bottomLeft());
    }
    p.end();
    return QCursor(pixmap, 0, 0);
}

}  // namespace

QCursor markerCursor(MarkerPointer pointer) {
    // Built at the first call and not at program start, because a QPixmap needs the application
    // object to exist.
    static const QCursor positive = drawCursor(toQColor(colors::positiveMarker), false);
    static const QCursor negative = drawCursor(toQColor(colors::negativeMarker), false);
    static const QCursor clear = drawCursor(Qt::white, true);
    switch (pointer) {
        case MarkerPointer::Positive: return positive;
        case MarkerPointer::Negative: return negative;
        case MarkerPointer::Clear: return clear;
        case MarkerPointer::Normal: break;
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace kuv

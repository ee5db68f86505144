/*
 * Paints a small house-shaped picture into a transparent pixmap: a navy roof crossed by diagonals,
 * and below it a ruled grid with dots. Every position and pen width is a fraction of the side, so
 * the drawing scales with the size asked for. Painting runs from back to front, and each shape
 * covers what lies beneath it.
 */
#include "gui/output/about_logo.h"

#include <QPainter>
#include <QPolygonF>
#include <utility>

namespace kuv {

QPixmap paintAboutLogo(int side) {
    QPixmap logo(side, side);
    // A new pixmap's contents are undefined; this clears them, and the area around the house stays
    // see-through.
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor navy(0x00, 0x00, 0x80);
    const QColor orange(0xC0, 0x60, 0x00);
    const double s = side;
    const double left = s * 0.12;
    const double right = s * 0.88;
    const double eaves = s * 0.46;  // where the roof meets the matrix
    const double bottom = s * 0.92;
    const double top = s * 0.08;
    const double mid = s / 2;
    const int columns = 4;
    const double column = (right - left) / columns;

    // The roof: a triangle with the diamonds of its correlations.
    const QPolygonF roof({QPointF(mid, top), QPointF(left, eaves), QPointF(right, eaves)});
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawPolygon(roof);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xB0), s / 48));
    // The drop per unit of width along the roof's edge: 0.38 / 0.38 = 1, so 45 degrees. It is
    // derived so that the diagonals stay parallel to the edges if the proportions change.
    const double slope = (eaves - top) / (mid - left);
    for (int k = 1; k < columns; ++k) {
        const double x = left + k * column;
        // A diagonal meets the opposite edge halfway to that corner, as both have the same slope.
        // For k = 1, x is 0.31 of the side and `up` is (0.88 - 0.31) / 2 = 0.285, so the line ends
        // at (0.595, 0.175), exactly on the roof's edge.
        const double up = (right - x) / 2;
        const double down = (x - left) / 2;
        p.drawLine(QPointF(x, eaves), QPointF(x + up, eaves - up * slope));
        p.drawLine(QPointF(x, eaves), QPointF(x - down, eaves - down * slope));
    }
    // The marker of the requirements a < b stands in their diamond.
    const auto pair = [&](int a, int b) {
        // Halfway between the centres of columns a and b, and higher the further apart they are:
        // pair(0, 2) gives (0.405, 0.27) of the side, pair(2, 3) gives (0.69, 0.365).
        return QPointF(left + (a + b + 1) * column / 2, eaves - (b - a) * column * slope / 2);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawEllipse(pair(0, 2), s / 22, s / 22);
    p.setBrush(orange);
    p.drawEllipse(pair(2, 3), s / 22, s / 22);

    // The matrix below: ruled cells, a few of them scored.
    const QRectF matrix(QPointF(left, eaves + s * 0.04), QPointF(right, bottom));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.setPen(QPen(navy, s / 32));
    p.drawRect(matrix);
    p.setPen(QPen(navy, s / 64));
    const int rows = 3;
    for (int k = 1; k < columns; ++k)
        p.drawLine(QPointF(left + k * column, matrix.top()), QPointF(left + k * column, bottom));
    for (int k = 1; k < rows; ++k) {
        const double y = matrix.top() + k * matrix.height() / rows;
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    // A radius, not a width: the dot is 0.1 of the side across and fits a cell of 0.19 by 0.14.
    const double dot = s / 20;
    for (const auto& [row, col] : {std::pair{0, 0}, {1, 2}, {2, 1}, {0, 3}})
        p.drawEllipse(QPointF(left + (col + 0.5) * column,
                              matrix.top() + (row + 0.5) * matrix.height() / rows),
                      dot, dot);
    return logo;
}

}  // namespace kuv

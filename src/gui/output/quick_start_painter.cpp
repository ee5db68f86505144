/*
 * Paints a sample House of Quality with step numbers into an image, from the geometry that
 * quickStartPicture() supplies. paintQuickStartPicture() first measures the labels and step
 * numbers and stores their boxes in an Obstacles object; samples and roof markers that would touch
 * one are left out. It then paints in layers, from the region fills up to the step numbers, and a
 * later layer covers an earlier one. The helpers set their own pen and brush on the shared painter
 * but use the font the caller has set. Sample values follow from row and column by fixed formulas,
 * so nothing in them is random.
 */
#include "gui/output/quick_start_painter.h"

#include <QPainter>
#include <QPolygon>
#include <array>
#include <vector>

#include "core/output/quick_start_picture.h"
#include "core/presentation/help_texts.h"
#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"

namespace kuv {

namespace {

using Area = QuickStartArea;

const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kOutline(0x4A, 0x4A, 0x4A);
const QColor kCellLine(0xB4, 0xB4, 0xB4);
const QColor kInk(0x1E, 0x1E, 0x1E);
const QColor kSample(0x8C, 0x8C, 0x8C);
const QColor kNumber(0xC6, 0x28, 0x28);
// The roof's markers in the colours the roof of the main window gives them.
const QColor kPositive(0x00, 0x00, 0x80);
const QColor kNegative(0xC0, 0x60, 0x00);

// Areas that belong together share a tint. The label patches use this function as well as the
// region fills, so a patch blends into the region behind it.
QColor tintOf(Area area) {
    switch (area) {
        case Area::CustomerRequirements:
        case Area::Importance:
            return QColor(0xE2, 0xEE, 0xFA);
        case Area::Relationships:
            return QColor(0xFF, 0xF7, 0xDC);
        case Area::CompetitorRatings:
        case Area::SalesPoints:
        case Area::Weights:
            return QColor(0xE4, 0xF3, 0xE4);
        case Area::TechnicalRequirements:
        case Area::Directions:
            return QColor(0xFC, 0xEA, 0xD8);
        case Area::TechnicalEvaluation:
        case Area::DesignTargets:
            return QColor(0xEE, 0xE8, 0xF7);
        case Area::Correlations:
            return QColor(0xE6, 0xE8, 0xF6);
    }
    // Reached only by a value that is none of the listed areas. Without a default label, a
    // compiler that checks enum switches can point out an area added later.
    return kPaper;
}

// The odd side length puts the centre on a real pixel: radius 4 around x = 50 covers 46 to 54,
// nine pixels.
QRect circleBox(PicturePoint centre, int radius) {
    return QRect(centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1);
}

// What a sample value must stay clear of: the names and the step numbers.
class Obstacles {
public:
    // The rectangle grows by dx on the left and right and by dy above and below, so the clearance
    // is stored with the obstacle and hit() needs no margin.
    void add(const QRect& r, int dx, int dy) { m_rects.push_back(r.adjusted(-dx, -dy, dx, dy)); }
    bool hit(const QRect& r) const {
        for (const QRect& o : m_rects)
            if (o.intersects(r)) return true;
        return false;
    }

private:
    std::vector<QRect> m_rects;
};

// The size is in pixels rather than points, so the text keeps its proportion to the fixed-size
// picture whatever the resolution of the screen.
QFont pictureFont(bool en, int pixels, bool bold) {
    QFont font(toQString(texts::fontFace.pick(en)));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Shared by the measuring and the drawing of the labels. With different flags the text could wrap
// or stand elsewhere than the space kept clear for it.
constexpr int labelFlags = Qt::AlignCenter | Qt::TextWordWrap;

// Fills the triangle without a pen, then draws the lattice, then the outline without a brush. The
// outline has to come last to cover the ends of the lattice lines, and a brush would paint over
// the lattice.
void drawRoof(QPainter& p, const QuickStartPicture& picture, const QuickStartRegion& roof) {
    QPolygon triangle;
    for (const PicturePoint& corner : picture.roof) triangle << QPoint(corner.x, corner.y);
    p.setPen(Qt::NoPen);
    p.setBrush(tintOf(roof.area));
    p.drawPolygon(triangle);
    p.setPen(QPen(kCellLine, 1));
    for (const Line& l : picture.roofLattice) p.drawLine(l.x1, l.y1, l.x2, l.y2);
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(triangle);
}

void drawRoofMarkers(QPainter& p, const QuickStartPicture& picture, const Obstacles& obstacles) {
    struct Marker {
        int first, second;
        bool positive;
    };
    // Each entry names a pair of columns, the smaller index first, and the sign of their
    // correlation. The indices run from 0 to 7, so the picture's roof must have a place for each
    // of these pairs.
    static constexpr std::array<Marker, 12> markers{{{0, 1, true},
                                                     {2, 3, false},
                                                     {5, 6, true},
                                                     {6, 7, true},
                                                     {0, 2, false},
                                                     {4, 6, true},
                                                     {1, 4, true},
                                                     {3, 7, false},
                                                     {0, 5, true},
                                                     {2, 7, true},
                                                     {1, 2, true},
                                                     {3, 5, false}}};
    p.setPen(Qt::NoPen);
    for (const Marker& m : markers) {
        const QRect box = circleBox(roofPairCentre(picture, m.first, m.second), 4);
        if (obstacles.hit(box)) continue;
        p.setBrush(m.positive ? kPositive : kNegative);
        p.drawEllipse(box);
    }
}

// Draws a filled circle for 9, an open circle for 3 and a triangle for any other value. The size
// is fixed at about five pixels around the cell's centre, whatever the cell measures. Pen and
// brush are left changed, so a caller that goes on drawing has to set its own.
void drawRelationship(QPainter& p, const QRect& cell, int strength) {
    const QPoint c = cell.center();
    p.setPen(QPen(kOutline, 1.2));
    if (strength == 9) {
        p.setBrush(kOutline);
        p.drawEllipse(c, 5, 5);
    } else if (strength == 3) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 5, 5);
    } else {
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygon({QPoint(c.x(), c.y() - 5), QPoint(c.x() - 5, c.y() + 4),
                                QPoint(c.x() + 5, c.y() + 4)}));
    }
}

// A placeholder for a typed name: a short grey stroke, lying or, under the roof, upright in the
// lower half of the cell where the name band leaves room.
QRect nameStroke(const QRect& cell, int row, int column, bool upright) {
    // The remainder is taken before the factor 12, so the lengths are 40, 52, 64 or 76 percent:
    // row 1, column 0 gives 3 and thus 76, row 1, column 1 gives 0 and thus 40.
    const int length = 40 + (row * 3 + column * 5) % 4 * 12;  // percent of the room
    if (upright) {
        const int h = cell.height() / 2 * length / 100;
        return QRect(cell.center().x() - 2, cell.bottom() - 4 - h, 5, h);
    }
    // Eight pixels stay free at each side. A cell 96 wide leaves 80, and 52 percent of that is 41
    // after integer division.
    return QRect(cell.left() + 8, cell.center().y() - 2, (cell.width() - 16) * length / 100, 5);
}

// The sample values that make the sketch read as a filled-in House of Quality; each one only
// where it leaves the names and numbers clear.
void drawSample(QPainter& p, const QuickStartRegion& region, int row, int column, const QRect& cell,
                const Obstacles& obstacles) {
    static const std::array<const char*, 6> importance{"8", "6.5", "9", "7", "5", "10"};
    static const std::array<const char*, 6> sales{"1.5", "1", "1.2", "1", "1.5", "1.2"};
    // Numbers and percentages alternate. The index used below is row * 2 + column, so the first
    // column picks the plain numbers and the second the percentages, whatever the row.
    static const std::array<const char*, 6> weights{"9.6", "14%", "5.2", "8%", "12", "19%"};
    const int index = row * region.columns + column;
    QString value;
    switch (region.area) {
        case Area::CustomerRequirements:
        case Area::TechnicalRequirements: {
            const QRect stroke =
                nameStroke(cell, row, column, region.area == Area::TechnicalRequirements);
            if (obstacles.hit(stroke)) return;
            p.setPen(Qt::NoPen);
            p.setBrush(kCellLine);
            p.drawRoundedRect(stroke, 2, 2);
            return;
        }
        case Area::Relationships: {
            // Kinds 0, 1 and 2 draw strengths 9, 3 and 1, and the other four leave the cell blank,
            // so three of any seven neighbouring cells in a row are due a symbol. Row 1, column 1
            // gives 8 % 7 = 1, an open circle.
            const int kind = (row * 5 + column * 3) % 7;
            if (kind < 3 && !obstacles.hit(cell))
                drawRelationship(p, cell, std::array{9, 3, 1}[kind]);
            return;
        }
        case Area::DesignTargets:
            // Gives round values from 20 to 80; index 3 gives 9 % 7 = 2 and so 40.
            value = QString::number(10 * ((index * 3) % 7 + 2));
            break;
        case Area::Importance:
            value = QString::fromLatin1(importance[row % 6]);
            break;
        case Area::SalesPoints:
            value = QString::fromLatin1(sales[row % 6]);
            break;
        case Area::Weights:
            value = QString::fromLatin1(weights[(row * 2 + column) % 6]);
            break;
        case Area::CompetitorRatings:
        case Area::TechnicalEvaluation:
            // Ratings stay within 1 to 5: index 4 in row 2 gives 30 % 5 = 0 and so 1.
            value = QString::number((index * 7 + row) % 5 + 1);
            break;
        case Area::Directions:
            // Three of every five cells get a plus: indices 0 to 4 give 0, 3, 1, 4 and 2, so the
            // second and fourth become minus signs.
            value = (index * 3) % 5 < 3 ? QStringLiteral("+") : QStringLiteral("\u2212");
            break;
        case Area::Correlations:
            return;
    }
    // The whole cell has to be clear, not just the middle of it, because the width of the text is
    // not measured.
    if (obstacles.hit(cell)) return;
    p.setPen(kSample);
    p.drawText(cell, Qt::AlignCenter, value);
}

void drawCells(QPainter& p, const QuickStartRegion& region, const Obstacles& obstacles) {
    // A region without columns has no cells to divide or fill, and cellRect() is not asked about
    // it.
    if (region.columns == 0) return;
    p.setPen(QPen(kCellLine, 1));
    const QRect cells = toQRect(region.cells);
    // Only the inner lines are drawn, hence the loops from 1; the outer edges belong to the
    // region's outline. Lines and samples both take their positions from cellRect(), so they stay
    // in step.
    for (int c = 1; c < region.columns; ++c) {
        const int x = cellRect(region, 0, c).x;
        p.drawLine(x, cells.top(), x, cells.bottom());
    }
    for (int r = 1; r < region.rows; ++r) {
        const int y = cellRect(region, r, 0).y;
        p.drawLine(cells.left(), y, cells.right(), y);
    }
    for (int r = 0; r < region.rows; ++r)
        for (int c = 0; c < region.columns; ++c) {
            // One pixel less on each side keeps the samples, and the test against the obstacles,
            // off the cell lines.
            const QRect cell = toQRect(cellRect(region, r, c)).adjusted(1, 1, -1, -1);
            drawSample(p, region, r, c, cell, obstacles);
        }
}

void drawNumber(QPainter& p, const StepNumber& number) {
    const QRect box = circleBox(number.centre, stepNumberRadius);
    // The paper-coloured ring sets the disc off from whatever lies under it.
    p.setPen(QPen(kPaper, 2));
    p.setBrush(kNumber);
    p.drawEllipse(box);
    p.setPen(kPaper);
    p.drawText(box, Qt::AlignCenter, QString::number(number.step));
}

void drawLegend(QPainter& p, const Rect& place) {
    // Symbols and their scores: the same in both languages.
    const QRect area = toQRect(place);
    const int y = area.top() + 30;
    int x = area.left() + 40;
    p.setPen(kInk);
    for (int strength : {9, 3, 1}) {
        drawRelationship(p, QRect(x - 6, y - 6, 12, 12), strength);
        // drawRelationship() has left its outline pen on the painter, so the ink is set again
        // before each score.
        p.setPen(kInk);
        p.drawText(QRect(x + 8, y - 9, 24, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(strength));
        x += 56;
    }
    // The second row starts again at the left edge and stands 34 pixels lower, with the same step
    // of 56, so its entries line up with the first two above.
    x = area.left() + 40;
    for (bool positive : {true, false}) {
        p.setPen(Qt::NoPen);
        p.setBrush(positive ? kPositive : kNegative);
        p.drawEllipse(QPoint(x, y + 34), 5, 5);
        p.setPen(kInk);
        p.drawText(QRect(x + 8, y + 25, 24, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   positive ? QStringLiteral("+") : QStringLiteral("\u2212"));
        x += 56;
    }
}

}  // namespace

QFont quickStartLabelFont(bool isEnglish) { return pictureFont(isEnglish, 12, true); }

QImage paintQuickStartPicture(bool isEnglish) {
    const QuickStartPicture& picture = quickStartPicture();
    QImage image(quickStartPictureWidth, quickStartPictureHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and this format has no transparency, so the background
    // has to be filled before anything is drawn.
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QFont labelFont = quickStartLabelFont(isEnglish);
    const QFont sampleFont = pictureFont(isEnglish, 11, false);

    // Where each name will stand, measured first so that nothing is drawn under it.
    p.setFont(labelFont);
    Obstacles obstacles;
    // One entry per region, the roof included, in the order of picture.regions. The label loop
    // further down relies on that to find its rectangle by index.
    std::vector<QRect> labelRects;
    for (const QuickStartRegion& region : picture.regions) {
        const QRect place = toQRect(region.labelBox);
        const QRect used =
            p.boundingRect(place, labelFlags, toQString(region.label.pick(isEnglish)));
        // Text too large for its box would give a rectangle reaching beyond it; cutting it to the
        // box keeps the label's patch and its obstacle there.
        labelRects.push_back(used.intersected(place));
        obstacles.add(labelRects.back(), 2, 2);
    }
    for (const StepNumber& number : picture.numbers)
        // Room at the sides; a number may sit close above or below a neighbouring row.
        obstacles.add(circleBox(number.centre, stepNumberRadius), 5, 1);

    for (const QuickStartRegion& region : picture.regions) {
        if (region.area == Area::Correlations) {
            drawRoof(p, picture, region);
            continue;
        }
        // The fill has to come before the cells, as it would otherwise cover their lines and
        // samples.
        p.fillRect(toQRect(region.bounds), tintOf(region.area));
        p.setFont(sampleFont);
        drawCells(p, region, obstacles);
    }
    // Drawn after all the region fills, so that none of them can cover a marker.
    drawRoofMarkers(p, picture, obstacles);
    // The outlines last, over the cell lines they meet.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 1.5));
    for (const QuickStartRegion& region : picture.regions)
        if (region.area != Area::Correlations) p.drawRect(toQRect(region.bounds));

    p.setFont(labelFont);
    for (size_t i = 0; i < picture.regions.size(); ++i) {
        const QuickStartRegion& region = picture.regions[i];
        // The patch, slightly larger than the measured text, hides the cell lines or roof lattice
        // that would run through the name.
        p.fillRect(labelRects[i].adjusted(-3, -1, 3, 1), tintOf(region.area));
        p.setPen(kInk);
        // Drawn into the full label box, as when it was measured, so the text lands on its patch.
        p.drawText(toQRect(region.labelBox), labelFlags, toQString(region.label.pick(isEnglish)));
    }

    p.setFont(pictureFont(isEnglish, 22, true));
    p.setPen(kInk);
    p.drawText(toQRect(picture.title), Qt::AlignCenter | Qt::TextWordWrap,
               toQString(texts::pictureTitle.pick(isEnglish)));
    p.setFont(pictureFont(isEnglish, 13, true));
    drawLegend(p, picture.legend);

    p.setFont(pictureFont(false, 14, true));  // digits read best in a plain face
    // The step numbers go on last, so no fill, line or label can cover them.
    for (const StepNumber& number : picture.numbers) drawNumber(p, number);
    return image;
}

}  // namespace kuv

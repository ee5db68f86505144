#include "core/output/quick_start_picture.h"

#include <algorithm>
#include <stdexcept>

#include "core/presentation/help_texts.h"

namespace kuv {

namespace {

// Column edges, left to right: customer requirements, importance, the relationship matrix
// (under the roof), competitor ratings, sales points, weights.
constexpr int left = 6;
constexpr int importanceLeft = 136;
constexpr int matrixLeft = 210;
constexpr int matrixRight = 466;  // 8 columns of 32
constexpr int salesLeft = 578;    // 4 rating columns of 28
constexpr int weightsLeft = 634;
constexpr int right = 706;

// Row edges, top to bottom: roof, directions, technical requirements, customer rows,
// technical evaluation, design targets.
constexpr int roofTop = 4;
constexpr int directionsTop = 112;
constexpr int technicalTop = 136;
constexpr int rowsTop = 206;
constexpr int evaluationTop = 326;  // 6 rows of 20
constexpr int targetsTop = 350;
constexpr int bottom = 372;

constexpr int matrixMiddle = (matrixLeft + matrixRight) / 2;
constexpr int rowsMiddle = (rowsTop + evaluationTop) / 2;

// Names keep a little air to the lines beside them.
constexpr int labelInset = 3;

Rect span(int x1, int y1, int x2, int y2) { return Rect{x1, y1, x2 - x1, y2 - y1}; }

// A column on the right or left of the matrix: its name in the header band, its cells beside the
// customer rows.
QuickStartRegion sideColumn(QuickStartArea area, TextPair label, int x1, int x2, int columns) {
    return {area,
            label,
            span(x1, technicalTop, x2, evaluationTop),
            span(x1 + labelInset, technicalTop, x2 - labelInset, rowsTop),
            span(x1, rowsTop, x2, evaluationTop),
            columns,
            quickStartRows};
}

// A row below or above the matrix: its name at the left, its cells under the matrix.
QuickStartRegion bandRow(QuickStartArea area, TextPair label, int y1, int y2) {
    return {area,
            label,
            span(left, y1, matrixRight, y2),
            span(left + labelInset, y1, matrixLeft - labelInset, y2),
            span(matrixLeft, y1, matrixRight, y2),
            quickStartColumns,
            1};
}

QuickStartPicture build() {
    using A = QuickStartArea;
    QuickStartPicture p;
    p.regions = {
        sideColumn(A::CustomerRequirements, texts::areaCustomerRequirements, left, importanceLeft,
                   1),
        sideColumn(A::Importance, texts::areaImportance, importanceLeft, matrixLeft, 1),
        {A::Relationships, texts::areaRelationships,
         span(matrixLeft, rowsTop, matrixRight, evaluationTop),
         span(matrixLeft + 32, rowsTop + 20, matrixRight - 32, rowsTop + 40),
         span(matrixLeft, rowsTop, matrixRight, evaluationTop), quickStartColumns, quickStartRows},
        sideColumn(A::CompetitorRatings, texts::areaCompetitorRatings, matrixRight, salesLeft, 4),
        sideColumn(A::SalesPoints, texts::areaSalesPoints, salesLeft, weightsLeft, 1),
        sideColumn(A::Weights, texts::areaWeights, weightsLeft, right, 2),
        {A::TechnicalRequirements, texts::areaTechnicalRequirements,
         span(matrixLeft, technicalTop, matrixRight, rowsTop),
         span(matrixLeft + 16, technicalTop + 2, matrixRight - 16, technicalTop + 28),
         span(matrixLeft, technicalTop, matrixRight, rowsTop), quickStartColumns, 1},
        bandRow(A::Directions, texts::areaDirections, directionsTop, technicalTop),
        bandRow(A::TechnicalEvaluation, texts::areaTechnicalEvaluation, evaluationTop, targetsTop),
        bandRow(A::DesignTargets, texts::areaDesignTargets, targetsTop, bottom),
        {A::Correlations, texts::areaCorrelations,
         span(matrixLeft, roofTop, matrixRight, directionsTop),
         span(matrixMiddle - 56, 80, matrixMiddle + 56, 98), Rect{}, 0, 0},
    };
    // The numbers stand where the step's values are typed: in the cells, clear of the names.
    p.numbers = {{
        {1, A::CustomerRequirements, {(left + importanceLeft) / 2, rowsMiddle}},
        {2, A::Importance, {(importanceLeft + matrixLeft) / 2, rowsMiddle}},
        {3, A::CompetitorRatings, {(matrixRight + salesLeft) / 2, rowsMiddle}},
        {4, A::SalesPoints, {(salesLeft + weightsLeft) / 2, rowsMiddle}},
        {5, A::TechnicalRequirements, {matrixMiddle, rowsTop - 14}},
        {6, A::Correlations, {matrixMiddle, 56}},
        {7, A::TechnicalEvaluation, {matrixMiddle, (evaluationTop + targetsTop) / 2}},
        {8, A::Directions, {matrixMiddle, (directionsTop + technicalTop) / 2}},
        {9, A::Relationships, {matrixMiddle, rowsMiddle}},
    }};
    p.roof = {{{matrixMiddle, roofTop}, {matrixLeft, directionsTop}, {matrixRight, directionsTop}}};

    // From each inner column edge of the base, one line along each side of the roof up to the
    // other side: the diamonds between them are the pairs of technical requirements.
    const double halfWidth = (matrixRight - matrixLeft) / 2.0;
    const double height = directionsTop - roofTop;
    const double column = (matrixRight - matrixLeft) / static_cast<double>(quickStartColumns);
    for (int k = 1; k < quickStartColumns; ++k) {
        const double x = matrixLeft + k * column;
        const double toRight = (matrixRight - x) / 2.0;
        const double toLeft = (x - matrixLeft) / 2.0;
        p.roofLattice.push_back({trunc(x), directionsTop, trunc(x + toRight),
                                 trunc(directionsTop - height * toRight / halfWidth)});
        p.roofLattice.push_back({trunc(x), directionsTop, trunc(x - toLeft),
                                 trunc(directionsTop - height * toLeft / halfWidth)});
    }
    p.title = span(left, roofTop, matrixLeft - 8, directionsTop - 8);
    p.legend = span(matrixRight + 8, roofTop, right, directionsTop - 8);
    return p;
}

long cross(PicturePoint a, PicturePoint b, PicturePoint c) {
    return static_cast<long>(b.x - a.x) * (c.y - a.y) - static_cast<long>(b.y - a.y) * (c.x - a.x);
}

}  // namespace

const QuickStartPicture& quickStartPicture() {
    static const QuickStartPicture picture = build();
    return picture;
}

const QuickStartRegion& regionOf(const QuickStartPicture& picture, QuickStartArea area) {
    const auto found = std::find_if(picture.regions.begin(), picture.regions.end(),
                                    [area](const QuickStartRegion& r) { return r.area == area; });
    if (found == picture.regions.end()) throw std::out_of_range("no such area in the picture");
    return *found;
}

Rect cellRect(const QuickStartRegion& region, int row, int column) {
    const Rect& c = region.cells;
    const auto edge = [](int start, int length, int parts, int index) {
        return start + trunc(static_cast<double>(length) * index / parts);
    };
    const int x1 = edge(c.x, c.width, region.columns, column);
    const int x2 = edge(c.x, c.width, region.columns, column + 1);
    const int y1 = edge(c.y, c.height, region.rows, row);
    const int y2 = edge(c.y, c.height, region.rows, row + 1);
    return Rect{x1, y1, x2 - x1, y2 - y1};
}

PicturePoint roofPairCentre(const QuickStartPicture& picture, int p, int q) {
    const PicturePoint& l = picture.roof[1];
    const PicturePoint& r = picture.roof[2];
    const double column = (r.x - l.x) / static_cast<double>(quickStartColumns);
    const double halfWidth = (r.x - l.x) / 2.0;
    const double height = l.y - picture.roof[0].y;
    const double cp = l.x + (p + 0.5) * column;
    const double cq = l.x + (q + 0.5) * column;
    return {trunc((cp + cq) / 2.0), trunc(l.y - height * (cq - cp) / (2.0 * halfWidth))};
}

bool insideRoof(const QuickStartPicture& picture, PicturePoint point) {
    const auto& [apex, l, r] = picture.roof;
    const long a = cross(apex, l, point);
    const long b = cross(l, r, point);
    const long c = cross(r, apex, point);
    return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

}  // namespace kuv

/*
 * Turns a document's shape, the screen metrics, a unit width u, a row height and a roof height
 * into pixel rectangles and lines, keeping no state between calls. computeOverlayLayout gathers
 * the results: the grid and header labels come out in client coordinates, while the lattice,
 * markers and corner details are relative to their own canvases. Horizontal positions are
 * multiples of u and vertical ones of the row height, so parts computed separately line up only
 * when they get the same values.
 */
#include "core/matrix/layout_geometry.h"

namespace kuv {

int clientHeight(const ScreenMetrics& m) { return m.screenHeight - m.captionHeight - m.frameHeight; }

int gridWidth(const ScreenMetrics& m) { return m.screenWidth - m.frameWidth - gridLeft; }

int gridHeight(const ScreenMetrics& m, int roofHeight) {
    return m.screenHeight - roofHeight - m.captionHeight - m.frameHeight - m.statusBarHeight - 15;
}

// Integer division rounds down, so the default columns never exceed the width: 1915 / 104 gives
// 18, and 43 pixels stay over.
int unitWidthFor(int width) { return width > 0 ? width / defaultColumns : 0; }

int maxRowHeightFor(int height, int rowCount) {
    return rowCount > 0 && height > 0 ? height / rowCount : 0;
}

namespace {

// x of a header label, from the grid's left edge.
double headerLabelOffset(int label, const DocumentShape& shape, int u) {
    const int M = shape.M(), B = shape.B(), R = shape.R();
    if (label == 1) return 17.0 * u;
    // Labels 2 to 21 stand three units apart. Label 2 is at 20 * u, the same offset at which
    // roofCanvasRect starts the roof.
    if (label <= 21) return 1.0 * u * (3 * (label - 1) + 17);
    // Label 22 is at 3 * M + 20 units, directly after the last shown technical label, M + 1.
    if (label <= 24) return 1.0 * u * (3 * M + 3 * (label - 21) + 17);
    switch (label) {
        case 25: return 1.0 * u * (R - 3);
        case 26: return 1.0 * u * R;
        case 27: return 1.0 * u * (R + 3);
        case 28: return 1.0 * u * (R + 6);
        case 29: return 1.0 * u * (R + 9);
        case 30: return 1.0 * u * (B + 3);
        default: return u * (B + 4.5) - 1;
    }
}

bool headerLabelShown(int label, const DocumentShape& shape) {
    // One label per technical requirement: with M() at 5, labels 2 to 6 are shown.
    if (label >= 2 && label <= 21) return label <= shape.M() + 1;
    // Labels drop out from the right: with s() at 1, label 24 is hidden and 22 and 23 stay.
    if (label >= 22 && label <= 24) return label <= 24 - shape.s();
    return true;
}

}  // namespace

HeaderLabelPlacement headerLabelGeometry(int label, const DocumentShape& shape, int u,
                                         int rowHeight, int gridTop) {
    HeaderLabelPlacement placement;
    placement.shown = headerLabelShown(label, shape);
    placement.rect.x = gridLeft + trunc(headerLabelOffset(label, shape, u));
    if (label <= 29) {
        placement.rect.y = gridTop + rowHeight + 1;
        // The pitch is 3 * u, so the missing pixel leaves a gap before the next label.
        placement.rect.width = 3 * u - 1;
        placement.rect.height = 6 * rowHeight - 1;
    } else {
        placement.rect.y = gridTop + rowHeight * (shape.N() + 9) + 2;
        placement.rect.width = trunc(1.5 * u - 2);
        placement.rect.height = shape.s() == 0 ? 4 * rowHeight - 5 : 3 * rowHeight - 2;
    }
    return placement;
}

CornerGeometry cornerGeometry(int u, int rowHeight, int gridTop) {
    CornerGeometry g;
    // Two pixels short of 17 units, so the canvas ends one pixel before header label 1.
    const int w = 17 * u - 2;
    const int h = 6 * rowHeight - 2;
    g.canvas = {gridLeft + 1, gridTop + rowHeight + 1, w, h};
    g.diagonals = {Line{0, 0, w, trunc(0.6 * h)}, Line{0, 0, trunc(0.6 * w), h}};

    const int captionWidth = trunc(0.45 * w - 1);
    const int captionHeight = trunc(h / 4.0 - 1);
    g.technicalCaption = {w - captionWidth + 1, 1, captionWidth, captionHeight};
    g.customerCaption = {1, h - captionHeight - 1, captionWidth, captionHeight};
    g.correlationCaption = {trunc(0.6 * w), trunc(0.6 * h + 1), trunc(0.35 * w - 1),
                            trunc(h / 5.0 - 1)};
    return g;
}

Rect roofCanvasRect(int technicalCount, int u, int roofHeight) {
    return {gridLeft + 20 * u, 0, 3 * technicalCount * u, roofHeight};
}

std::vector<Line> roofLattice(int M, int width, int height) {
    std::vector<Line> lines;
    if (M <= 0) return lines;
    lines.reserve(static_cast<size_t>(2 * M));
    // Kept in floating point so that rounding does not add up across the columns.
    const double W = width, H = height, slice = W / M;
    for (int v = 1; v <= M; ++v) {
        // Both lines rise from the bottom edge to the roof's slopes, a / M of the height down.
        // With M = 4 on a 400 by 200 canvas, a = 1 gives (99,200)-(251,50) and (300,200)-(149,50);
        // a = 0 gives the two slopes themselves.
        const int a = v - 1;
        lines.push_back({trunc(a * slice - 1), height, trunc(W / 2 + a * slice / 2 + 1),
                         trunc(a * H / M)});
        lines.push_back({trunc((M + 1 - v) * slice), height, trunc(W / 2 - a * slice / 2 - 1),
                         trunc(a * H / M)});
    }
    return lines;
}

int markerIndex(int p, int q, int M) {
    const int level = q - p;
    // Level k holds M - k markers, so the first terms count those on the levels below. For M = 5,
    // the pair (2, 4) is on level 2: 5 - 1 + 2 = 6.
    return (level - 1) * M - (level - 1) * level / 2 + p;
}

std::pair<int, int> markerPair(int n, int M) {
    // Level by level, as the markers are numbered.
    for (int level = 1; level <= M - 1; ++level) {
        const int onLevel = M - level;
        // The inverse of markerIndex: for M = 5, n = 6 passes the 4 markers of level 1, becomes 2
        // and yields {2, 4}.
        if (n >= 1 && n <= onLevel) return {n, n + level};
        n -= onLevel;
    }
    return {0, 0};
}

std::vector<MarkerPlacement> markerPlacements(int M, int width, int height) {
    std::vector<MarkerPlacement> markers;
    if (M < 2) return markers;
    markers.reserve(static_cast<size_t>(M * (M - 1) / 2));
    const double W = width, H = height;
    int m = 0;
    // This order must stay that of markerIndex and markerPair, which work out the same numbers
    // without the list.
    for (int level = 1; level <= M - 1; ++level) {
        for (int p = 1; p <= M - level; ++p) {
            // Each level moves half a column right and one step up, to the middle of a lattice
            // cell; half the marker size turns that centre into a corner.
            const double left = (p + (level - 1) * 0.5) * W / M - markerSize / 2.0;
            const double top = (M - level) * H / M - markerSize / 2.0;
            markers.push_back({++m, p, p + level, {trunc(left), trunc(top), markerSize, markerSize}});
        }
    }
    return markers;
}

OverlayLayout computeOverlayLayout(const DocumentShape& shape, const ScreenMetrics& metrics,
                                   int u, int rowHeight, int roofHeight) {
    OverlayLayout layout;
    const int gridTop = roofHeight;
    layout.grid = {gridLeft, gridTop, gridWidth(metrics), gridHeight(metrics, roofHeight)};
    layout.roof = roofCanvasRect(shape.M(), u, roofHeight);
    // Slot 0 keeps its default, so a label's number is its index.
    for (int label = 1; label <= 31; ++label)
        layout.headerLabels[static_cast<size_t>(label)] =
            headerLabelGeometry(label, shape, u, rowHeight, gridTop);
    layout.corner = cornerGeometry(u, rowHeight, gridTop);
    // Needs layout.roof to be set already, since the lattice and markers fill that canvas.
    layout.lattice = roofLattice(shape.M(), layout.roof.width, layout.roof.height);
    layout.markers = markerPlacements(shape.M(), layout.roof.width, layout.roof.height);
    layout.gridBorderTop = {gridLeft, gridTop, gridLeft + defaultColumns * u, gridTop};
    layout.gridBorderLeft = {gridLeft, gridTop, gridLeft, gridTop + defaultRows * rowHeight};
    layout.roofFrameLeft = {0, 0, 0, roofHeight};
    layout.roofFrameRight = {layout.grid.width, 0, layout.grid.width, roofHeight};
    return layout;
}

std::array<int, 3> brushRowTops(int roofHeight, int toolbarHeight, int legendSquareHeight) {
    // Four equal gaps surround three squares. Heights 200, 26 and 20 give a gap of 28.5 and tops
    // of 54, 102 and 150.
    const double gap = (roofHeight - toolbarHeight - 3.0 * legendSquareHeight) / 4;
    std::array<int, 3> tops{};
    // Each control keeps a whole-pixel top, and the next one is placed from that.
    tops[0] = trunc(gap + toolbarHeight);
    for (std::size_t i = 1; i < tops.size(); ++i)
        tops[i] = trunc(tops[i - 1] + legendSquareHeight + gap);
    return tops;
}

}  // namespace kuv

#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/matrix/document_shape.h"

namespace kuv {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct Line {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const Line&) const = default;
};

// What the window needs to know of the screen, read once at start-up.
struct ScreenMetrics {
    int screenWidth = 1920;
    int screenHeight = 1080;
    int captionHeight = 23;   // window caption (and anything else above the client area)
    int frameWidth = 4;       // sizing frame
    int frameHeight = 4;
    int statusBarHeight = 20;
    int toolbarHeight = 26;
};

// Pixel coordinates are computed in floating point and truncated toward zero.
constexpr int trunc(double v) { return static_cast<int>(v); }

inline constexpr int gridLeft = 1;         // the grid starts one pixel right of the client edge
inline constexpr int defaultColumns = 104; // columns of the default shape: the width unit's base
inline constexpr int defaultRows = 28;

// The main window's client area below its caption (and menu bar).
int clientHeight(const ScreenMetrics& m);
int gridWidth(const ScreenMetrics& m);
int gridHeight(const ScreenMetrics& m, int roofHeight);
int unitWidthFor(int gridWidth);
int maxRowHeightFor(int gridHeight, int rowCount);

struct HeaderLabelPlacement {
    Rect rect;  // client coordinates
    bool shown = false;
};

struct CornerGeometry {
    Rect canvas;                 // client coordinates
    std::array<Line, 2> diagonals;  // canvas coordinates
    Rect technicalCaption;       // canvas coordinates
    Rect customerCaption;
    Rect correlationCaption;
};

struct MarkerPlacement {
    int index = 0;  // m, 1-based, level by level
    int p = 0;      // the pair of technical requirements, p < q
    int q = 0;
    Rect rect;      // roof canvas coordinates
};

// Everything of the main window that is placed from the document's shape and sizes.
struct OverlayLayout {
    Rect grid;
    Rect roof;
    std::array<HeaderLabelPlacement, 32> headerLabels{};  // 1..31
    CornerGeometry corner;
    std::vector<Line> lattice;          // roof canvas coordinates
    std::vector<MarkerPlacement> markers;
    Line gridBorderTop;
    Line gridBorderLeft;
    Line roofFrameLeft;
    Line roofFrameRight;
};

HeaderLabelPlacement headerLabelGeometry(int label, const DocumentShape& shape, int u,
                                         int rowHeight, int gridTop);
CornerGeometry cornerGeometry(int u, int rowHeight, int gridTop);

inline constexpr int markerSize = 8;
Rect roofCanvasRect(int technicalCount, int u, int roofHeight);
std::vector<Line> roofLattice(int technicalCount, int width, int height);
std::vector<MarkerPlacement> markerPlacements(int technicalCount, int width, int height);
int markerIndex(int p, int q, int technicalCount);
// The pair (p, q) of marker n; {0, 0} when there is no such marker.
std::pair<int, int> markerPair(int n, int technicalCount);

OverlayLayout computeOverlayLayout(const DocumentShape& shape, const ScreenMetrics& metrics,
                                   int u, int rowHeight, int roofHeight);

// Tops of the three roof brush rows, spread over the roof height below the toolbar.
std::array<int, 3> brushRowTops(int roofHeight, int toolbarHeight, int legendSquareHeight);

}  // namespace kuv

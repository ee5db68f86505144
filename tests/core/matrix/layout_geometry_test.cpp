/*
 * Checks the pixel arithmetic of the matrix screen against numbers worked out by hand. Screen
 * metrics, a document shape, the unit width u and the row height go in as plain integers;
 * rectangles, lines and marker lists come out, so the tests share no state and need no order.
 * Sizes build on each other: the screen gives the grid size, the grid size gives u and the row
 * height limit, and those place labels, corner and roof. Fractions are cut off rather than
 * rounded, and much of the data is picked so that the difference shows.
 */
#include "core/matrix/layout_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "geometry_printers.h"

namespace kuv {
namespace {

constexpr int kRoofHeight = 160;
constexpr int kRowHeight = 30;
// The grid starts directly under the roof, so y values below include the roof height: 191 is 160 +
// one row of 30 + 1.
constexpr int kGridTop = kRoofHeight;

// ---- grid size

TEST(GridSize, FullHdScreenGivesRowHeight30AndUnit18) {
    const ScreenMetrics screen{1920, 1080, 23, 4, 4, 20, 26};
    EXPECT_EQ(gridHeight(screen, kRoofHeight), 858);  // 1080 - 160 - 23 - 4 - 20 - 15
    // 858 / 28 = 30.6, which is cut to 30.
    EXPECT_EQ(maxRowHeightFor(858, defaultRows), 30);
    EXPECT_EQ(gridWidth(screen), 1915);  // one pixel of margin and the sizing frame
    // 1915 / 104 = 18.4, so 18; the 43 pixels left over are not spread over the columns.
    EXPECT_EQ(unitWidthFor(gridWidth(screen)), 18);

    const OverlayLayout layout = computeOverlayLayout({}, screen, 18, kRowHeight, kRoofHeight);
    EXPECT_EQ(layout.grid, (Rect{1, kRoofHeight, 1915, 858}));
}

TEST(GridSize, UnitWidthAndMaxRowHeightAreFloored) {
    struct Case {
        int total, count, expected;
    };
    // The divisor for widths is fixed inside unitWidthFor, so count is not passed here. One pixel
    // less than 104 * 18 already drops the unit to 17, and 1361 / 104 = 13.09 gives 13.
    for (const Case& c :
         {Case{104 * 18, 104, 18}, Case{104 * 18 - 1, 104, 17}, Case{1361, 104, 13}})
        EXPECT_EQ(unitWidthFor(c.total), c.expected) << c.total;
    // The quotients are 57.2, 31.8 and 30.6; the middle one would become 32 if it were rounded.
    for (const Case& c : {Case{858, 15, 57}, Case{858, 27, 31}, Case{858, 28, 30}})
        EXPECT_EQ(maxRowHeightFor(c.total, c.count), c.expected) << c.total << "/" << c.count;
}

// ---- header labels

struct LabelCase {
    const char* name;
    // The third number is s: 0 stands for two competitors, 1 for one competitor.
    DocumentShape shape;
    int u;
    int label;
    // A group starting at column c has x = 1 + c * u and width 3u - 1. For technical 1 that is 1 +
    // 20 * 18 = 361 and 53.
    Rect rect;
    // A label that is not shown still gets a rectangle, and it may coincide with a visible one:
    // with one competitor, labels 24 and 25 both stand at x = 596.
    bool shown;
};

// Client x = grid left (1) + the offset from the grid's left edge.
const std::vector<LabelCase> kLabelCases = {
    // 15 × 20, two competitors, u = 18: B = 80, R = 92.
    {"importance", {15, 20, 0}, 18, 1, {307, 191, 53, 179}, true},
    {"technical 1", {15, 20, 0}, 18, 2, {361, 191, 53, 179}, true},
    {"technical 20", {15, 20, 0}, 18, 21, {1387, 191, 53, 179}, true},
    {"competitor A", {15, 20, 0}, 18, 22, {1441, 191, 53, 179}, true},
    {"competitor B", {15, 20, 0}, 18, 23, {1495, 191, 53, 179}, true},
    {"own company", {15, 20, 0}, 18, 24, {1549, 191, 53, 179}, true},
    {"customer targets", {15, 20, 0}, 18, 25, {1603, 191, 53, 179}, true},
    {"improvement ratio", {15, 20, 0}, 18, 26, {1657, 191, 53, 179}, true},
    {"sales points", {15, 20, 0}, 18, 27, {1711, 191, 53, 179}, true},
    {"absolute weights", {15, 20, 0}, 18, 28, {1765, 191, 53, 179}, true},
    {"relative weights", {15, 20, 0}, 18, 29, {1819, 191, 53, 179}, true},
    {"technical", {15, 20, 0}, 18, 30, {1495, 882, 25, 115}, true},
    {"evaluation", {15, 20, 0}, 18, 31, {1521, 882, 25, 115}, true},
    // 3 × 3, one competitor, odd u = 17: B = 29, R = 38; half units are truncated.
    {"technical 3", {3, 3, 1}, 17, 4, {443, 191, 50, 179}, true},
    {"technical 4 absent", {3, 3, 1}, 17, 5, {494, 191, 50, 179}, false},
    {"own company at k = 2", {3, 3, 1}, 17, 23, {545, 191, 50, 179}, true},
    {"third role absent", {3, 3, 1}, 17, 24, {596, 191, 50, 179}, false},
    {"customer targets, s = 1", {3, 3, 1}, 17, 25, {596, 191, 50, 179}, true},
    {"relative weights, s = 1", {3, 3, 1}, 17, 29, {800, 191, 50, 179}, true},
    {"technical, s = 1", {3, 3, 1}, 17, 30, {545, 522, 23, 88}, true},
    // Offset 17 * 33.5 - 1 = 568.5 -> 568, so x = 569; without the -1 it would be 570.
    {"evaluation, s = 1", {3, 3, 1}, 17, 31, {569, 522, 23, 88}, true},
};

TEST(HeaderLabelGeometry, PlacesEachLabelOverItsGroup) {
    for (const LabelCase& c : kLabelCases) {
        SCOPED_TRACE(c.name);
        const HeaderLabelPlacement p =
            headerLabelGeometry(c.label, c.shape, c.u, kRowHeight, kGridTop);
        // The rectangle is compared for hidden labels too, so their position is part of the
        // contract.
        EXPECT_EQ(p.rect, c.rect);
        EXPECT_EQ(p.shown, c.shown);
    }
}

// ---- corner

TEST(CornerGeometry, CanvasDiagonalsAndCaptions) {
    // The canvas rectangle is in client coordinates, while the diagonals and captions count from
    // the canvas's own corner, which is why both lines start at 0, 0.
    const CornerGeometry g = cornerGeometry(18, kRowHeight, kGridTop);
    // w = 17u - 2 = 304, h = 6 * 30 - 2 = 178.
    EXPECT_EQ(g.canvas, (Rect{2, 191, 304, 178}));
    EXPECT_EQ(g.diagonals[0], (Line{0, 0, 304, 106}));  // 0.6h = 106.8
    EXPECT_EQ(g.diagonals[1], (Line{0, 0, 182, 178}));  // 0.6w = 182.4
    // 0.45w - 1 = 135.8, h/4 - 1 = 43.5, 0.35w - 1 = 105.4, h/5 - 1 = 34.6.
    EXPECT_EQ(g.technicalCaption, (Rect{170, 1, 135, 43}));
    EXPECT_EQ(g.customerCaption, (Rect{1, 134, 135, 43}));
    EXPECT_EQ(g.correlationCaption, (Rect{182, 107, 105, 34}));
}

// ---- roof

TEST(RoofGeometry, CanvasSpansTheTechnicalColumns) {
    // The roof begins at column 20, the first technical one: x = 1 + 20 * 18 = 361. Three columns
    // for each of the 20 requirements give 60 * 18 = 1080.
    EXPECT_EQ(roofCanvasRect(20, 18, kRoofHeight), (Rect{361, 0, 1080, kRoofHeight}));
    EXPECT_EQ(roofCanvasRect(3, 17, 100), (Rect{341, 0, 153, 100}));
}

TEST(RoofGeometry, LatticeCoordinatesAreTruncated) {
    // W / M = 15.6 and H / M = 32.4, so most coordinates fall between pixels.
    const std::vector<Line> lines = roofLattice(5, 78, 162);
    // Two lines for each of the five slices; even indices rise to the right, odd ones to the left.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], (Line{-1, 162, 40, 0}));  // the left slope starts one pixel outside
    EXPECT_EQ(lines[1], (Line{78, 162, 38, 0}));
    EXPECT_EQ(lines[2], (Line{14, 162, 47, 32}));  // 14.6, 47.8, 32.4
    EXPECT_EQ(lines[3], (Line{62, 162, 30, 32}));  // 62.4, 30.2
    // The fourth left-rising line starts at 78 - 4 * 15.6 = 15.6 and ends at height 162 * 4 / 5 =
    // 129.6.
    EXPECT_EQ(lines[9], (Line{15, 162, 6, 129}));  // 15.6, 6.8, 129.6
}

TEST(RoofGeometry, MarkersAreNumberedLevelByLevel) {
    const std::vector<MarkerPlacement> markers = markerPlacements(3, 162, kRoofHeight);
    // M requirements have M * (M - 1) / 2 pairs, here 3 * 2 / 2. The assertion must stop the test,
    // since the loop below indexes the vector.
    ASSERT_EQ(markers.size(), 3u);
    const std::vector<std::pair<int, int>> pairs = {{1, 2}, {2, 3}, {1, 3}};
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto [p, q] = pairs[i];
        SCOPED_TRACE("pair " + std::to_string(p) + "," + std::to_string(q));
        EXPECT_EQ(markers[i].p, p);
        EXPECT_EQ(markers[i].q, q);
        EXPECT_EQ(markers[i].index, static_cast<int>(i) + 1);
        // markerIndex must give the same number from the pair alone as the placement list gives by
        // position, counted from 1.
        EXPECT_EQ(markerIndex(p, q, 3), static_cast<int>(i) + 1);
    }
    // Slices of 54 pixels; tops 2H/3 - 4 = 102.67 and H/3 - 4 = 49.33.
    EXPECT_EQ(markers[0].rect, (Rect{50, 102, markerSize, markerSize}));
    EXPECT_EQ(markers[1].rect, (Rect{104, 102, markerSize, markerSize}));
    // Pair 1,3 meets in the middle of the roof at x = 81; less half a marker, 4 pixels, that is
    // 77.
    EXPECT_EQ(markers[2].rect, (Rect{77, 49, markerSize, markerSize}));
}

TEST(RoofGeometry, MarkerIndexAgreesWithPlacementOrderForTheFullRoof) {
    const std::vector<MarkerPlacement> markers = markerPlacements(20, 1080, kRoofHeight);
    ASSERT_EQ(markers.size(), 190u);
    for (size_t i = 0; i < markers.size(); ++i) {
        const MarkerPlacement& m = markers[i];
        EXPECT_EQ(m.index, static_cast<int>(i) + 1);
        EXPECT_EQ(markerIndex(m.p, m.q, 20), m.index) << m.p << "," << m.q;
        // The distance q - p is the level in the roof, so it may stay equal or grow from one
        // marker to the next, but never fall.
        if (i > 0) {
            EXPECT_GE(m.q - m.p, markers[i - 1].q - markers[i - 1].p);
        }
    }
}

TEST(RoofGeometry, MarkerCentreIsTheCentreOfItsDiamond) {
    // The diamond of (p, q) is where the slope rising right from the middle of slice p meets
    // the slope rising left from the middle of slice q.
    struct Roof {
        int M, width, height;
    };
    // The three roofs cover whole and fractional slices: 1080 / 20 = 54, 357 / 7 = 51, and heights
    // such as 100 / 3 = 33.3.
    for (const Roof& roof : {Roof{20, 1080, 160}, Roof{7, 357, 130}, Roof{3, 153, 100}}) {
        const double slice = static_cast<double>(roof.width) / roof.M;
        for (const MarkerPlacement& m : markerPlacements(roof.M, roof.width, roof.height)) {
            SCOPED_TRACE("M " + std::to_string(roof.M) + ", pair " + std::to_string(m.p) + "," +
                         std::to_string(m.q));
            const double x = (m.p - 0.5 + m.q - 0.5) / 2 * slice;
            const double y = roof.height - (m.q - m.p) * static_cast<double>(roof.height) / roof.M;
            const int cx = m.rect.x + markerSize / 2;
            const int cy = m.rect.y + markerSize / 2;
            // Truncation may move the centre up or left by less than a pixel. For M = 3 and pair
            // 1,2 the exact y is 66.67 and the marker's is 66, so 66 <= 66.67 < 67 holds.
            EXPECT_LE(cx, x);
            EXPECT_GT(cx + 1, x);
            EXPECT_LE(cy, y);
            EXPECT_GT(cy + 1, y);
        }
    }
}

}  // namespace
}  // namespace kuv

/*
 * Checks the layout of the quick-start picture purely through its coordinates, with y growing
 * downwards. The tests take the picture from quickStartPicture(), look areas up with regionOf and
 * compare rectangles through within and overlap. Because those work on rectangles only, the
 * sloping roof gets its own checks through insideRoof. ASSERT is used where later lines depend on
 * the result, such as an area or a count, and EXPECT where the remaining checks still make sense
 * after a failure.
 */
#include "core/output/quick_start_picture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kuv {
namespace {

using Area = QuickStartArea;

// Edges may coincide: a rectangle lies within itself, and one ending exactly on the outer edge
// still fits.
bool within(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a at x 0,
// width 10, and b at x 10, the test 10 < 10 fails.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The extra 1 counts the centre pixel itself: a radius of 10 around x 50 covers 40 to 60, which is
// 21 pixels.
Rect numberBox(const StepNumber& n) {
    return Rect{n.centre.x - stepNumberRadius, n.centre.y - stepNumberRadius,
                2 * stepNumberRadius + 1, 2 * stepNumberRadius + 1};
}

const Rect kPicture{0, 0, quickStartPictureWidth, quickStartPictureHeight};

TEST(QuickStartPictureTest, EachStepNumberStandsWholeInTheAreaItsStepNames) {
    // The guide's steps, in order, and the area each one is about.
    const std::map<int, Area> areaOfStep{{1, Area::CustomerRequirements},  {2, Area::Importance},
                                         {3, Area::CompetitorRatings},     {4, Area::SalesPoints},
                                         {5, Area::TechnicalRequirements}, {6, Area::Correlations},
                                         {7, Area::TechnicalEvaluation},   {8, Area::Directions},
                                         {9, Area::Relationships}};
    const QuickStartPicture& picture = quickStartPicture();
    std::set<Area> used;
    for (size_t i = 0; i < picture.numbers.size(); ++i) {
        const StepNumber& n = picture.numbers[i];
        SCOPED_TRACE(n.step);
        EXPECT_EQ(n.step, static_cast<int>(i) + 1);
        ASSERT_EQ(n.area, areaOfStep.at(n.step));
        // insert reports false in second when the area is already in the set, which catches two
        // steps sharing one area.
        EXPECT_TRUE(used.insert(n.area).second) << "two numbers in one area";
        const QuickStartRegion& region = regionOf(picture, n.area);
        const Rect box = numberBox(n);
        EXPECT_TRUE(within(kPicture, box));
        // For the roof these bounds are a rectangle, wider than the triangle near its top, so the
        // next test checks that number again.
        EXPECT_TRUE(within(region.bounds, box));
        // A number never hides the name of the area it marks.
        EXPECT_FALSE(overlap(box, region.labelBox));
    }
}

TEST(QuickStartPictureTest, RoofNumberSitsInsideTheTriangle) {
    const QuickStartPicture& picture = quickStartPicture();
    // Index 5 holds step 6, as the test above expects step i + 1 at index i.
    const StepNumber& roof = picture.numbers[5];
    ASSERT_EQ(roof.area, Area::Correlations);
    const int r = stepNumberRadius;
    // A triangle is convex, so when all four corners of the number's square are inside, the whole
    // square is.
    for (const PicturePoint corner : {PicturePoint{roof.centre.x - r, roof.centre.y - r},
                                      PicturePoint{roof.centre.x + r, roof.centre.y - r},
                                      PicturePoint{roof.centre.x - r, roof.centre.y + r},
                                      PicturePoint{roof.centre.x + r, roof.centre.y + r}})
        EXPECT_TRUE(insideRoof(picture, corner)) << corner.x << "," << corner.y;
    // And the test itself tells outside from inside.
    EXPECT_FALSE(insideRoof(picture, {picture.roof[1].x + 2, picture.roof[0].y + 2}));
    // The point before lies near the top left of the roof's surrounding rectangle, outside the
    // slope; this one is straight below the peak, just above the base.
    EXPECT_TRUE(insideRoof(picture, {picture.roof[0].x, picture.roof[1].y - 1}));
}

TEST(QuickStartPictureTest, AreasAreDistinctAndFitThePicture) {
    const QuickStartPicture& picture = quickStartPicture();
    ASSERT_EQ(picture.regions.size(), 11u);
    for (size_t i = 0; i < picture.regions.size(); ++i) {
        const QuickStartRegion& a = picture.regions[i];
        SCOPED_TRACE(static_cast<int>(a.area));
        EXPECT_TRUE(within(kPicture, a.bounds));
        EXPECT_TRUE(within(a.bounds, a.labelBox));
        EXPECT_FALSE(a.label.zh.empty());
        EXPECT_FALSE(a.label.en.empty());
        // Without columns there is no last cell to ask for: the index would be -1.
        if (a.columns > 0) {
            EXPECT_TRUE(within(a.bounds, a.cells));
            // The last cell closes exactly on the ruled part's edges.
            const Rect last = cellRect(a, a.rows - 1, a.columns - 1);
            // Cells of equal truncated width could fall short: 100 split into 3 gives 33 each and
            // ends at 99.
            EXPECT_EQ(last.x + last.width, a.cells.x + a.cells.width);
            EXPECT_EQ(last.y + last.height, a.cells.y + a.cells.height);
        }
        // Starting at i + 1 visits each pair once and keeps an area from being compared with
        // itself, which would count as an overlap.
        for (size_t j = i + 1; j < picture.regions.size(); ++j)
            EXPECT_FALSE(overlap(a.bounds, picture.regions[j].bounds))
                << "with " << static_cast<int>(picture.regions[j].area);
    }
    // The title and the legend are not among the regions, so the loop above does not cover them.
    EXPECT_FALSE(overlap(picture.title, regionOf(picture, Area::Correlations).bounds));
    EXPECT_FALSE(overlap(picture.legend, regionOf(picture, Area::Correlations).bounds));
}

TEST(QuickStartPictureTest, RoofStandsOnTheMatrixColumnsAndItsLatticeStaysInside) {
    const QuickStartPicture& picture = quickStartPicture();
    const QuickStartRegion& matrix = regionOf(picture, Area::Relationships);
    const QuickStartRegion& names = regionOf(picture, Area::TechnicalRequirements);
    EXPECT_EQ(picture.roof[1].x, matrix.bounds.x);
    EXPECT_EQ(picture.roof[2].x, matrix.bounds.x + matrix.bounds.width);
    EXPECT_EQ(matrix.columns, quickStartColumns);
    EXPECT_EQ(names.columns, quickStartColumns);
    EXPECT_EQ(cellRect(names, 0, 3).x, cellRect(matrix, 0, 3).x);

    // The count equals two lines for each inner column edge; 6 columns would have 5 such edges and
    // 10 lines.
    ASSERT_EQ(picture.roofLattice.size(), 2u * (quickStartColumns - 1));
    for (const Line& l : picture.roofLattice) {
        // Each line starts on a column edge of the base and ends on a side of the roof.
        EXPECT_EQ(l.y1, picture.roof[1].y);
        // With columns 20 wide, an offset of 60 leaves 0 and passes, while 65 leaves 5.
        EXPECT_EQ((l.x1 - picture.roof[1].x) % (matrix.bounds.width / quickStartColumns), 0);
        EXPECT_TRUE(insideRoof(picture, {l.x2, l.y2 + 1})) << l.x2 << "," << l.y2;
    }
    // Markers of neighbouring requirements sit above the edge between them, wider pairs higher.
    const PicturePoint near = roofPairCentre(picture, 2, 3);
    const PicturePoint far = roofPairCentre(picture, 0, 5);
    // Columns count from 0, so the left edge of column 3 is the edge between columns 2 and 3.
    EXPECT_EQ(near.x, cellRect(matrix, 0, 3).x);
    EXPECT_LT(far.y, near.y);
    // The first and last columns form the widest pair, whose marker must stand directly below the
    // peak.
    EXPECT_EQ(roofPairCentre(picture, 0, quickStartColumns - 1).x, picture.roof[0].x);
    for (const PicturePoint point : {near, far}) EXPECT_TRUE(insideRoof(picture, point));
}

}  // namespace
}  // namespace kuv

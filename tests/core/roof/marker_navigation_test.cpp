#include "core/roof/marker_navigation.h"

#include <gtest/gtest.h>

#include <string>

#include "core/matrix/layout_geometry.h"

namespace kuv {
namespace {

// Steps written as letters: L, R, U, D.
RoofFocus walk(int M, int start, const std::string& steps) {
    RoofFocus focus = roofFocusOn(start, M);
    for (char c : steps) {
        const RoofStep step = c == 'L'   ? RoofStep::Left
                              : c == 'R' ? RoofStep::Right
                              : c == 'U' ? RoofStep::Up
                                         : RoofStep::Down;
        focus = moveRoofFocus(focus, step, M);
    }
    return focus;
}

struct WalkCase {
    int start;
    const char* steps;
    int expected;
};

void expectWalks(int M, std::initializer_list<WalkCase> cases) {
    for (const WalkCase& c : cases) {
        SCOPED_TRACE("M " + std::to_string(M) + ", from " + std::to_string(c.start) + " by " +
                     c.steps);
        EXPECT_EQ(walk(M, c.start, c.steps).marker, c.expected);
    }
}

TEST(MarkerNavigation, SmallestRoof) {
    // 1 = (1, 2) and 2 = (2, 3) on the bottom level, 3 = (1, 3) on top.
    expectWalks(3, {
                       {1, "R", 2},   {2, "L", 1},   {1, "L", 1},   {2, "R", 2},  // edges stop
                       {1, "U", 3},   {2, "U", 3},   {3, "U", 3},   {3, "L", 3},
                       {3, "R", 3},   {1, "D", 1},   {2, "D", 2},
                       {3, "D", 1},   // both equally near and both in the middle: the left one
                       {1, "UD", 1},  {2, "UD", 2},  // down again to where the run began
                       {2, "ULD", 2},  // a step that cannot go changes nothing
                   });
}

TEST(MarkerNavigation, FullRoof) {
    constexpr int M = 20;
    const int apex = markerIndex(1, M, M);  // 190
    expectWalks(M, {
                       {1, "L", 1},
                       {1, "R", 2},
                       {19, "R", 19},
                       {19, "L", 18},
                       {1, "D", 1},
                       {apex, "U", apex},
                       {apex, "L", apex},
                       {apex, "R", apex},
                       {apex, "D", markerIndex(1, 19, M)},
                       // The edges of the triangle lead up to the apex.
                       {1, "U", markerIndex(1, 3, M)},
                       {1, std::string(18, 'U').c_str(), apex},
                       {1, std::string(25, 'U').c_str(), apex},
                       {19, "U", markerIndex(18, 20, M)},
                       // Off the middle the first step up goes towards it.
                       {5, "U", markerIndex(5, 7, M)},
                       {15, "U", markerIndex(14, 16, M)},
                       // A run keeps to a vertical line and comes back down the same way.
                       {10, "UU", markerIndex(9, 12, M)},
                       {5, "UUUU", markerIndex(3, 8, M)},
                       {5, "UUUUDDDD", 5},
                       {1, "UUUDDD", 1},
                       {apex, "DDUU", apex},
                       // Left and Right start a new line: down from (6, 8) goes towards the
                       // middle, not back towards the column the run began in.
                       {5, "URD", markerIndex(7, 8, M)},
                   });
}

TEST(MarkerNavigation, NoMarkersNoMoves) {
    EXPECT_EQ(roofFocusOn(1, 1), RoofFocus{});
    EXPECT_EQ(moveRoofFocus({}, RoofStep::Up, 20), RoofFocus{});
    EXPECT_EQ(roofFocusOn(4, 3), RoofFocus{});  // beyond the last marker
}

TEST(MarkerNavigation, FirstLandingAboveTheGridColumn) {
    const DocumentShape three{3, 3, 0};
    struct Case {
        int column;
        int technical;
    };
    for (const Case& c : {Case{18, 0}, Case{19, 0}, Case{20, 0}, Case{21, 1}, Case{23, 1},
                          Case{24, 2}, Case{27, 3}, Case{28, 3}, Case{29, 0}, Case{40, 0}}) {
        SCOPED_TRACE("column " + std::to_string(c.column));
        EXPECT_EQ(technicalUnderColumn(three, c.column), c.technical);
    }
    // The last visible technical column of the full shape.
    EXPECT_EQ(technicalUnderColumn(DocumentShape{15, 20, 0}, DocumentShape{15, 20, 0}
                                                                .technicalColumn(20)),
              20);

    struct Landing {
        int M;
        int technical;
        int marker;
    };
    for (const Landing& c : {Landing{3, 1, 1}, Landing{3, 2, 2}, Landing{3, 3, 2},
                             Landing{3, 0, 0}, Landing{20, 7, 7}, Landing{20, 20, 19},
                             Landing{20, 21, 0}}) {
        SCOPED_TRACE("M " + std::to_string(c.M) + ", technical " + std::to_string(c.technical));
        EXPECT_EQ(markerAboveTechnical(c.technical, c.M), c.marker);
    }
}

}  // namespace
}  // namespace kuv

/*
 * Checks that markerIndex and markerPair are inverse to each other, on the smallest roof, on a
 * full one and for numbers outside the roof. Markers count from 1, level by level, where a level
 * holds the pairs with the same distance q - p.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/matrix/layout_geometry.h"

namespace kuv {
namespace {

using Pair = std::pair<int, int>;

TEST(MarkerNumbering, SmallestRoofGoesLevelByLevel) {
    // Tags "100", "101", "102": the bottom level left to right, then the top.
    struct Case {
        int marker;
        Pair pair;
    };
    for (const Case& c : {Case{1, {1, 2}}, Case{2, {2, 3}}, Case{3, {1, 3}}}) {
        SCOPED_TRACE("marker " + std::to_string(c.marker));
        EXPECT_EQ(markerPair(c.marker, 3), c.pair);
        EXPECT_EQ(markerIndex(c.pair.first, c.pair.second, 3), c.marker);
    }
}

TEST(MarkerNumbering, FullRoofMapsEveryPairToOneMarker) {
    constexpr int M = 20;
    // Where each level begins and ends.
    struct Case {
        int marker;
        Pair pair;
    };
    // Level d holds M - d markers: with M = 20 the first ends at 19, the second at 19 + 18 = 37,
    // and the third starts at 38 with (1, 4).
    for (const Case& c :
         {Case{1, {1, 2}}, Case{19, {19, 20}}, Case{20, {1, 3}}, Case{37, {18, 20}},
          Case{38, {1, 4}}, Case{188, {1, 19}}, Case{189, {2, 20}}, Case{190, {1, 20}}}) {
        SCOPED_TRACE("marker " + std::to_string(c.marker));
        EXPECT_EQ(markerPair(c.marker, M), c.pair);
        EXPECT_EQ(markerIndex(c.pair.first, c.pair.second, M), c.marker);
    }

    std::set<int> numbers;
    for (int p = 1; p <= M; ++p) {
        for (int q = p + 1; q <= M; ++q) {
            const int n = markerIndex(p, q, M);
            EXPECT_EQ(markerPair(n, M), (Pair{p, q})) << "marker " << n;
            numbers.insert(n);
        }
    }
    // 190 different numbers between 1 and 190 leave neither gaps nor duplicates; 190 is 20 * 19 /
    // 2.
    ASSERT_EQ(numbers.size(), 190u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 190);
}

// The pair (0, 0) can stand for no marker because requirements count from 1. With M = 3 the last
// marker is 3, so 4 is already outside.
TEST(MarkerNumbering, NumbersOutsideTheRoofHaveNoPair) {
    struct Case {
        int marker, M;
    };
    for (const Case& c : {Case{0, 3}, Case{-1, 3}, Case{4, 3}, Case{0, 20}, Case{191, 20}}) {
        EXPECT_EQ(markerPair(c.marker, c.M), (Pair{0, 0}))
            << "marker " << c.marker << " of M = " << c.M;
    }
    // The same number is a marker in a wider roof.
    EXPECT_EQ(markerPair(4, 4), (Pair{1, 3}));
}

}  // namespace
}  // namespace kuv

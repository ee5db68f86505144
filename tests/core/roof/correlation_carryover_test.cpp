/*
 * Checks that roof correlations stay with their pair of requirements when a technical requirement
 * is inserted, deleted or cleared. A roof is a flat list with one marker per pair, numbered from 1
 * level by level, so changing the number of requirements renumbers most markers. Hand-written
 * cases compare the roofs as readable text. Exhaustive loops then check every position in roofs of
 * several sizes, and the clearing test finds the affected markers by a separate walk over the
 * numbering.
 */
#include "core/matrix/correlation_carryover.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/matrix/layout_geometry.h"
#include "correlation_printer.h"

namespace kuv {
namespace {


// The correlations of a roof, read back as pairs, so that a failure names the requirements.
std::string describe(const std::vector<Correlation>& markers, int M) {
    std::string out;
    // The index is 0-based and marker numbers start at 1, hence the + 1 below. Pairs come out in
    // marker order, so equal roofs give equal text whatever order the links were listed in.
    for (size_t i = 0; i < markers.size(); ++i) {
        if (markers[i] == Correlation::None) continue;
        const auto [p, q] = markerPair(static_cast<int>(i) + 1, M);
        out += "(";
        out += std::to_string(p);
        out += ",";
        out += std::to_string(q);
        out += markers[i] == Correlation::Positive ? ")+ " : ")- ";
    }
    return out;
}

constexpr Correlation kPos = Correlation::Positive;
constexpr Correlation kNeg = Correlation::Negative;

TEST(CorrelationCarryover, InsertAndDeleteKeepEachCorrelationOnItsRequirements) {
    struct Case {
        const char* name;
        bool insert;
        int oldM, j;
        std::vector<Link> before, after;
    };
    // Pairs in before use the old numbering and pairs in after the new one. When 2 is deleted from
    // a roof of 4, the old 3 and 4 become 2 and 3, so (1,3) turns into (1,2) and (3,4) into (2,3).
    const std::vector<Case> cases = {
        {"insert before 2: (1,2) becomes (1,3), the new 2 has none",
         true,
         3,
         2,
         {{1, 2, kPos}},
         {{1, 3, kPos}}},
        {"insert before 1 moves every requirement",
         true,
         5,
         1,
         {{1, 2, kPos}, {4, 5, kNeg}, {1, 5, kPos}},
         {{2, 3, kPos}, {5, 6, kNeg}, {2, 6, kPos}}},
        {"insert before the last",
         true,
         5,
         5,
         {{4, 5, kNeg}, {1, 4, kPos}, {2, 3, kPos}},
         {{4, 6, kNeg}, {1, 4, kPos}, {2, 3, kPos}}},
        {"insert into a roof of 19 fills the 190 markers of 20",
         true,
         19,
         19,
         {{1, 19, kPos}, {18, 19, kNeg}, {1, 2, kPos}},
         {{1, 20, kPos}, {18, 20, kNeg}, {1, 2, kPos}}},
        {"delete 2 drops every pair with 2",
         false,
         4,
         2,
         {{1, 2, kPos}, {2, 3, kNeg}, {2, 4, kPos}, {1, 3, kNeg}, {3, 4, kPos}, {1, 4, kPos}},
         {{1, 2, kNeg}, {2, 3, kPos}, {1, 3, kPos}}},
        {"delete the first",
         false,
         4,
         1,
         {{1, 2, kPos}, {1, 4, kNeg}, {2, 4, kNeg}, {3, 4, kPos}},
         {{1, 3, kNeg}, {2, 3, kPos}}},
        {"delete the last of 20",
         false,
         20,
         20,
         {{19, 20, kPos}, {1, 19, kNeg}, {1, 20, kPos}, {18, 19, kPos}},
         {{1, 19, kNeg}, {18, 19, kPos}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int newM = c.insert ? c.oldM + 1 : c.oldM - 1;
        const auto old = roof(c.oldM, c.before);
        const auto result =
            c.insert ? markersAfterInsert(old, c.oldM, c.j) : markersAfterDelete(old, c.oldM, c.j);
        // Checked first because describe turns each index into a pair of a roof of newM, which
        // makes sense only for a list of that length. Inserting into 19 must give 20 * 19 / 2 =
        // 190 markers.
        ASSERT_EQ(result.size(), static_cast<size_t>(newM * (newM - 1) / 2));
        EXPECT_EQ(describe(result, newM), describe(roof(newM, c.after), newM));
    }
}

// Every pair of a full roof carries its own state, so a single marker landing on the wrong pair
// shows.
Correlation stateOf(int p, int q) {
    // For (1,2), 7 + 6 = 13 leaves 1 and the sum 3 is odd, so it is positive. (1,3) gives 16 and
    // an even sum, so it is negative. (3,4) gives 33, divisible by 3, so it is empty.
    if ((p * 7 + q * 3) % 3 == 0) return Correlation::None;
    return (p + q) % 2 ? kPos : kNeg;
}

TEST(CorrelationCarryover, EveryPairOfAFullRoofFollowsItsRequirements) {
    for (int M : {3, 7, 19}) {
        std::vector<Correlation> full(static_cast<size_t>(M * (M - 1) / 2));
        for (int p = 1; p <= M; ++p)
            for (int q = p + 1; q <= M; ++q)
                full[static_cast<size_t>(markerIndex(p, q, M) - 1)] = stateOf(p, q);

        for (int j = 1; j <= M; ++j) {
            SCOPED_TRACE("M " + std::to_string(M) + ", j " + std::to_string(j));
            const auto inserted = markersAfterInsert(full, M, j);
            const int bigM = M + 1;
            for (int p = 1; p <= bigM; ++p) {
                for (int q = p + 1; q <= bigM; ++q) {
                    // Maps a new requirement number to its old one: after an insert at 2, the new
                    // 3 was 2. The inserted requirement has no old number, so the test for p or q
                    // equal to j must come before any use of this.
                    const auto was = [j](int t) { return t < j ? t : t - 1; };
                    const Correlation expected =
                        p == j || q == j ? Correlation::None : stateOf(was(p), was(q));
                    EXPECT_EQ(inserted[static_cast<size_t>(markerIndex(p, q, bigM) - 1)], expected)
                        << "pair (" << p << "," << q << ") after insert";
                }
            }
            // Deleting the requirement just inserted gives the old roof back.
            EXPECT_EQ(markersAfterDelete(inserted, bigM, j), full);

            if (M == 3) continue;  // a roof of two is below the smallest document
            const auto deleted = markersAfterDelete(full, M, j);
            const int smallM = M - 1;
            for (int p = 1; p <= smallM; ++p) {
                for (int q = p + 1; q <= smallM; ++q) {
                    // The deleted number j can never come out of this mapping: with j = 2, 1 stays
                    // 1 and 2 becomes 3. Every remaining pair therefore has an old state to
                    // compare with.
                    const auto was = [j](int t) { return t < j ? t : t + 1; };
                    EXPECT_EQ(deleted[static_cast<size_t>(markerIndex(p, q, smallM) - 1)],
                              stateOf(was(p), was(q)))
                        << "pair (" << p << "," << q << ") after delete";
                }
            }
        }
    }
}

// The markers of requirement j, walked as the roof is numbered: (j - 1, j) is marker j - 1 and
// each step outward along (p, j) from distance h to h + 1 adds M - h - 1; (j, j + 1) is marker j
// and each step along (j, q) from h to h + 1 adds M - h.
std::set<int> markersOfRequirement(int M, int j) {
    std::set<int> numbers;
    // The step must use h before it is incremented, so the order in the loop header matters. For M
    // = 5 and j = 3 this visits 2 for (2,3), then 2 + 3 = 5 for (1,3). For j = 1 it does not run.
    for (int h = 1, n = j - 1; h <= j - 1; n += M - h - 1, ++h) numbers.insert(n);
    // For M = 5 and j = 3 this visits 3 for (3,4), then 3 + 4 = 7 for (3,5). For j = M it does not
    // run.
    for (int h = 1, n = j; h <= M - j; n += M - h, ++h) numbers.insert(n);
    return numbers;
}

TEST(CorrelationCarryover, ClearingARequirementResetsExactlyItsMarkers) {
    // Hand-counted ends of the walk on the full roof.
    EXPECT_EQ(markersOfRequirement(20, 1),
              (std::set<int>{1, 20, 38, 55, 71, 86, 100, 113, 125, 136, 146, 155, 163, 170, 176,
                             181, 185, 188, 190}));
    EXPECT_EQ(markersOfRequirement(3, 2), (std::set<int>{1, 2}));

    struct Case {
        int M, j;
    };
    for (const Case& c : {Case{20, 1}, Case{20, 9}, Case{20, 20}, Case{3, 2}, Case{5, 3}}) {
        SCOPED_TRACE("M " + std::to_string(c.M) + ", j " + std::to_string(c.j));
        // Every marker starts negative, so one cleared by mistake shows as clearly as one that was
        // missed.
        std::vector<Correlation> markers(static_cast<size_t>(c.M * (c.M - 1) / 2), kNeg);
        clearRequirementCorrelations(markers, c.M, c.j);

        const std::set<int> cleared = markersOfRequirement(c.M, c.j);
        // A requirement forms one pair with each of the others, so there must be M - 1 different
        // numbers. If the walk visited a number twice, the set would come out smaller.
        EXPECT_EQ(cleared.size(), static_cast<size_t>(c.M - 1));
        for (size_t i = 0; i < markers.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            EXPECT_EQ(markers[i], cleared.count(n) ? Correlation::None : kNeg) << "marker " << n;
        }
    }
}

}  // namespace
}  // namespace kuv

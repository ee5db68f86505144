#include "core/output/seeded_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

namespace kuv {
namespace {

std::vector<int> draws(std::uint64_t seed, int a, int b, int count) {
    SeededRandom random(seed);
    std::vector<int> out;
    for (int n = 0; n < count; ++n) out.push_back(random.uniform(a, b));
    return out;
}

// The numbers of a seed are part of what the command line promises: the same seed writes the
// same example on every machine and with every standard library. A change here changes every
// example file made from a seed.
TEST(SeededRandomTest, ASeedGivesTheSameNumbersEverywhere) {
    EXPECT_EQ(draws(1, 1, 6, 12), (std::vector<int>{3, 1, 1, 1, 1, 4, 3, 4, 3, 5, 3, 6}));
    EXPECT_EQ(draws(20240229, 0, 9, 12), (std::vector<int>{2, 6, 3, 2, 4, 2, 8, 7, 3, 1, 1, 5}));
}

TEST(SeededRandomTest, SameSeedRepeatsAndAnotherSeedDiffers) {
    EXPECT_EQ(draws(77, 1, 40, 50), draws(77, 1, 40, 50));
    EXPECT_NE(draws(77, 1, 40, 50), draws(78, 1, 40, 50));
}

TEST(SeededRandomTest, EveryValueOfTheRangeComesEquallyOften) {
    struct Range {
        int a, b;
    };
    for (const Range range : {Range{1, 6}, Range{0, 9}, Range{1, 3}, Range{-2, 2}}) {
        SeededRandom random(5);
        const int values = range.b - range.a + 1;
        const int perValue = 10000;
        std::map<int, int> seen;
        for (int n = 0; n < values * perValue; ++n) ++seen[random.uniform(range.a, range.b)];
        ASSERT_EQ(seen.size(), static_cast<size_t>(values)) << range.a << ".." << range.b;
        EXPECT_EQ(seen.begin()->first, range.a);
        EXPECT_EQ(seen.rbegin()->first, range.b);
        // About six standard deviations: a skewed reduction is far outside, chance never is.
        for (const auto& [value, count] : seen) EXPECT_NEAR(count, perValue, 600) << value;
    }
}

TEST(SeededRandomTest, DegenerateAndExtremeRanges) {
    SeededRandom random(9);
    for (int n = 0; n < 100; ++n) {
        EXPECT_EQ(random.uniform(4, 4), 4);
        const int wide = random.uniform(INT_MIN, INT_MAX);
        (void)wide;  // any int will do; the span of 2^32 must not overflow
        const int top = random.uniform(INT_MAX - 1, INT_MAX);
        EXPECT_GE(top, INT_MAX - 1);
    }
}

}  // namespace
}  // namespace kuv

#include "core/calc/pairwise_completion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace kuv {
namespace {

PairwiseJudgements judged(int n, const std::vector<std::tuple<int, int, double>>& pairs) {
    PairwiseJudgements out(n);
    for (const auto& [i, j, value] : pairs) out.set(i, j, value);
    return out;
}

// Judgements 1-2: 1, 1-3: 5, 1-4: 2, 2-3: 3, 2-4: 4, with 3-4 not given: the completion that
// makes λmax smallest estimates 3-4 at 0.730 and gives λmax 4.092 and the priorities 0.374,
// 0.392, 0.098 (0.0985) and 0.136, as a search over the one missing value finds them too.
TEST(PairwiseCompletion, AMissingPairIsTheValueTheOtherJudgementsImply) {
    const PairwiseJudgements a =
        judged(4, {{0, 1, 1}, {0, 2, 5}, {0, 3, 2}, {1, 2, 3}, {1, 3, 4}});
    const JudgementCompletion c = completeJudgements(a);
    ASSERT_TRUE(c.unconnected.empty());
    ASSERT_EQ(c.estimated.size(), 1u);
    EXPECT_EQ(c.estimated[0].first, 2);
    EXPECT_EQ(c.estimated[0].second, 3);
    EXPECT_NEAR(c.estimated[0].value, 0.730, 5e-4);
    const std::vector<double> expected{0.374, 0.392, 0.0985, 0.136};
    ASSERT_EQ(c.weighting.priorities.size(), 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(c.weighting.priorities[k], expected[k], 5e-4) << k;
    EXPECT_NEAR(c.weighting.lambdaMax, 4.092, 5e-4);

    // The estimate is a minimum: the pair taken as "equal", or a little either way, is less
    // consistent.
    for (const double other : {1.0, c.estimated[0].value * 1.05, c.estimated[0].value / 1.05}) {
        PairwiseJudgements filled = a;
        filled.set(2, 3, other);
        EXPECT_GT(weighPairs(filled).lambdaMax, c.weighting.lambdaMax) << other;
    }
}

TEST(PairwiseCompletion, AFullSetOfJudgementsIsWeighedAsItStands) {
    const PairwiseJudgements a =
        judged(3, {{0, 1, 3}, {0, 2, 1.0 / 5}, {1, 2, 7}});
    const JudgementCompletion c = completeJudgements(a);
    EXPECT_TRUE(c.estimated.empty());
    const PairwiseWeighting plain = weighPairs(a);
    ASSERT_EQ(c.weighting.priorities.size(), plain.priorities.size());
    for (size_t k = 0; k < plain.priorities.size(); ++k)
        EXPECT_DOUBLE_EQ(c.weighting.priorities[k], plain.priorities[k]);
}

TEST(PairwiseCompletion, RequirementsNoJudgementLinksAreNamed) {
    // 1-2 and 3-4 judged: nothing links 3 and 4 to 1 and 2.
    const PairwiseJudgements a = judged(5, {{0, 1, 3}, {2, 3, 5}, {0, 4, 2}});
    const JudgementCompletion c = completeJudgements(a);
    EXPECT_EQ(c.unconnected, (std::vector<int>{2, 3}));
    EXPECT_TRUE(c.weighting.priorities.empty());
}

TEST(PairwiseCompletion, AChainOfJudgementsIsEnoughAndItsEstimatesAreConsistent) {
    // n - 1 judgements in a chain, each 2: the estimates make the matrix fully consistent,
    // a_ij = 2^(j - i), and λmax is n.
    const PairwiseJudgements a = judged(5, {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 4, 2}});
    const JudgementCompletion c = completeJudgements(a);
    ASSERT_TRUE(c.unconnected.empty());
    EXPECT_EQ(c.estimated.size(), 6u);
    for (const EstimatedPair& e : c.estimated)
        EXPECT_NEAR(e.value / std::pow(2.0, e.second - e.first), 1.0, 1e-5)
            << e.first << "-" << e.second;
    EXPECT_NEAR(c.weighting.lambdaMax, 5.0, 1e-9);
    EXPECT_NEAR(c.weighting.consistencyRatio, 0.0, 1e-9);
}

TEST(PairwiseCompletion, ManyMissingPairsOfInconsistentJudgementsAreEstimatedAtTheMinimum) {
    // Seven requirements, eleven pairs of twenty-one given, far from consistent (CR well over
    // 0.10 had they been complete): the least-squares start is not the answer here, and every
    // estimate moved a little either way makes λmax larger.
    const PairwiseJudgements a = judged(7, {{0, 1, 3},
                                            {0, 2, 1.0 / 5},
                                            {1, 2, 7},
                                            {1, 3, 2},
                                            {2, 4, 1.0 / 3},
                                            {3, 4, 9},
                                            {3, 5, 1.0 / 7},
                                            {4, 6, 5},
                                            {5, 6, 1.0 / 2},
                                            {0, 6, 4},
                                            {2, 5, 6}});
    const JudgementCompletion c = completeJudgements(a);
    ASSERT_TRUE(c.unconnected.empty());
    ASSERT_EQ(c.estimated.size(), 10u);
    const auto lambdaOf = [](const std::vector<double>& values) {
        return weighMatrix(7, values).lambdaMax;
    };
    EXPECT_NEAR(lambdaOf(c.values), c.weighting.lambdaMax, 1e-12);
    for (const EstimatedPair& e : c.estimated) {
        EXPECT_FALSE(a.isGiven(e.first, e.second));
        for (const double factor : {1.01, 1 / 1.01}) {
            std::vector<double> moved = c.values;
            moved[static_cast<std::size_t>(e.first * 7 + e.second)] *= factor;
            moved[static_cast<std::size_t>(e.second * 7 + e.first)] /= factor;
            EXPECT_GT(lambdaOf(moved), c.weighting.lambdaMax + 1e-9)
                << e.first << "-" << e.second << " x" << factor;
        }
    }
    // The given judgements stand as they were given.
    for (const auto& [i, j] : a.givenPairs())
        EXPECT_DOUBLE_EQ(c.values[static_cast<std::size_t>(i * 7 + j)], a.value(i, j));
}

}  // namespace
}  // namespace kuv

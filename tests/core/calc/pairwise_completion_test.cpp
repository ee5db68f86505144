#include "core/calc/pairwise_completion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace kuv {
namespace {

PairwiseJudgements judged(int n, const std::vector<std::tuple<int, int, double>>& pairs,
                          std::vector<std::pair<int, int>>& given) {
    PairwiseJudgements out(n);
    for (const auto& [i, j, value] : pairs) {
        out.set(i, j, value);
        given.emplace_back(i, j);
    }
    return out;
}

// Judgements 1-2: 1, 1-3: 5, 1-4: 2, 2-3: 3, 2-4: 4, with 3-4 not given: the completion that
// makes λmax smallest estimates 3-4 at 0.730 and gives λmax 4.092 and the priorities 0.374,
// 0.392, 0.098 (0.0985) and 0.136, as a search over the one missing value finds them too.
TEST(PairwiseCompletion, AMissingPairIsTheValueTheOtherJudgementsImply) {
    std::vector<std::pair<int, int>> given;
    const PairwiseJudgements a =
        judged(4, {{0, 1, 1}, {0, 2, 5}, {0, 3, 2}, {1, 2, 3}, {1, 3, 4}}, given);
    const JudgementCompletion c = completeJudgements(a, given);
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
    std::vector<std::pair<int, int>> given;
    const PairwiseJudgements a =
        judged(3, {{0, 1, 3}, {0, 2, 1.0 / 5}, {1, 2, 7}}, given);
    const JudgementCompletion c = completeJudgements(a, given);
    EXPECT_TRUE(c.estimated.empty());
    const PairwiseWeighting plain = weighPairs(a);
    ASSERT_EQ(c.weighting.priorities.size(), plain.priorities.size());
    for (size_t k = 0; k < plain.priorities.size(); ++k)
        EXPECT_DOUBLE_EQ(c.weighting.priorities[k], plain.priorities[k]);
}

TEST(PairwiseCompletion, RequirementsNoJudgementLinksAreNamed) {
    // 1-2 and 3-4 judged: nothing links 3 and 4 to 1 and 2.
    std::vector<std::pair<int, int>> given;
    const PairwiseJudgements a = judged(5, {{0, 1, 3}, {2, 3, 5}, {0, 4, 2}}, given);
    const JudgementCompletion c = completeJudgements(a, given);
    EXPECT_EQ(c.unconnected, (std::vector<int>{2, 3}));
    EXPECT_TRUE(c.weighting.priorities.empty());
}

TEST(PairwiseCompletion, AChainOfJudgementsIsEnoughAndItsEstimatesAreConsistent) {
    // n - 1 judgements in a chain, each 2: the estimates make the matrix fully consistent,
    // a_ij = 2^(j - i), and λmax is n.
    std::vector<std::pair<int, int>> given;
    const PairwiseJudgements a = judged(5, {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 4, 2}}, given);
    const JudgementCompletion c = completeJudgements(a, given);
    ASSERT_TRUE(c.unconnected.empty());
    EXPECT_EQ(c.estimated.size(), 6u);
    for (const EstimatedPair& e : c.estimated)
        EXPECT_NEAR(e.value / std::pow(2.0, e.second - e.first), 1.0, 1e-5)
            << e.first << "-" << e.second;
    EXPECT_NEAR(c.weighting.lambdaMax, 5.0, 1e-9);
    EXPECT_NEAR(c.weighting.consistencyRatio, 0.0, 1e-9);
}

}  // namespace
}  // namespace kuv

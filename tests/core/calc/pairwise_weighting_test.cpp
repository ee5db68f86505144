/*
 * Checks the path from pairwise judgements to importances. Judgements are read from text or set
 * pair by pair, weighPairs turns them into priorities with measures of their consistency, and
 * importancesFromPriorities scales those to the house. Expected values come from a worked example,
 * from judgements built out of known weights, and from small cases that can be reckoned by hand.
 */
#include "core/calc/pairwise_weighting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kuv {
namespace {

// Only cells above the diagonal are read, so the zeros below it in the callers are mere filling.
// Each row still needs a full set of columns, because upper[i][j] is not bounds-checked.
PairwiseJudgements judgementsOf(const std::vector<std::vector<double>>& upper) {
    PairwiseJudgements a(static_cast<int>(upper.size()));
    for (int i = 0; i < a.count(); ++i)
        for (int j = i + 1; j < a.count(); ++j) a.set(i, j, upper[i][j]);
    return a;
}

// Dividing by the scale gives the double nearest to the decimal, so the result can be compared
// with a literal by EXPECT_EQ; 163 / 1000 is the same double as 0.163.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// A worked example from AHP course notes: the "location" matrix of a choice between three job
// offers, with the priorities 0.1634, 0.2970 and 0.5396 and λmax = 6·0.1634 + 3.5·0.2970 +
// (11/6)·0.5396.
TEST(PairwiseWeighting, PublishedExampleToThreeDecimals) {
    const PairwiseWeighting result = weighPairs(judgementsOf({{1, 1.0 / 2, 1.0 / 3},  //
                                                              {0, 1, 1.0 / 2},
                                                              {0, 0, 1}}));
    ASSERT_EQ(result.priorities.size(), 3u);
    EXPECT_EQ(rounded(result.priorities[0], 3), 0.163);
    EXPECT_EQ(rounded(result.priorities[1], 3), 0.297);
    EXPECT_EQ(rounded(result.priorities[2], 3), 0.540);
    // The three figures hang together: λmax is 3.0092, the index (3.0092 - 3) / 2 = 0.0046, and
    // the ratio 0.0046 / 0.58 = 0.0079.
    EXPECT_EQ(rounded(result.lambdaMax, 3), 3.009);
    EXPECT_EQ(rounded(result.consistencyIndex, 3), 0.005);
    EXPECT_EQ(rounded(result.consistencyRatio, 3), 0.008);
}

// Judgements made from weights (a_ij = w_i / w_j) give those weights back, λmax = n, and no
// judgement stands out.
TEST(PairwiseWeighting, ConsistentJudgementsGiveTheirWeightsBack) {
    // Powers of two, so that every quotient is exact and rounding in the input cannot make a
    // judgement stand out.
    const std::vector<double> weights = {4, 2, 1, 1, 0.5};
    PairwiseJudgements a(5);
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) a.set(i, j, weights[i] / weights[j]);
    const PairwiseWeighting result = weighPairs(a);
    double sum = 0;
    for (const double w : weights) sum += w;
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(result.priorities[i], weights[i] / sum, 1e-12);
    EXPECT_NEAR(result.lambdaMax, 5.0, 1e-9);
    EXPECT_NEAR(result.consistencyRatio, 0.0, 1e-9);
    EXPECT_FALSE(result.mostInconsistent);
}

TEST(PairwiseWeighting, InconsistentJudgementsAreFoundOut) {
    // A cycle: 1 over 2, 2 over 3, and 3 over 1, each extremely.
    const PairwiseWeighting cycle = weighPairs(judgementsOf({{1, 9, 1.0 / 9}, {0, 1, 9}, {0, 0, 1}}));
    EXPECT_GT(cycle.consistencyRatio, acceptedConsistencyRatio);
    // Each row of the cycle holds 1, 9 and 1/9, whose product is 1, so all priorities are equal.
    // The contradiction shows only in the ratio.
    for (const double p : cycle.priorities) EXPECT_NEAR(p, 1.0 / 3, 1e-9);

    // Consistent weights 8, 4, 2, 1 with one judgement turned round: 2 over 4 becomes 4 over 2.
    PairwiseJudgements a(4);
    const std::vector<double> weights = {8, 4, 2, 1};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) a.set(i, j, weights[i] / weights[j]);
    // Replaces the consistent value 2 / 0.5, counted from zero as weights[1] / weights[3] = 4, by
    // its reciprocal.
    a.set(1, 3, 1.0 / 4);
    const PairwiseWeighting turned = weighPairs(a);
    ASSERT_TRUE(turned.mostInconsistent);
    EXPECT_EQ(*turned.mostInconsistent, std::make_pair(1, 3));
    EXPECT_GT(turned.consistencyRatio, acceptedConsistencyRatio);
}

TEST(PairwiseWeighting, SmallCountsAndTheRandomIndex) {
    const PairwiseWeighting one = weighPairs(PairwiseJudgements(1));
    EXPECT_EQ(one.priorities, std::vector<double>{1.0});
    const PairwiseWeighting two = weighPairs(judgementsOf({{1, 3}, {0, 1}}));
    // A judgement of 3 favours the first of the pair: 3 / (3 + 1) = 0.75.
    EXPECT_NEAR(two.priorities[0], 0.75, 1e-12);
    EXPECT_EQ(two.consistencyRatio, 0.0);  // two judgements always agree
    EXPECT_TRUE(weighPairs(PairwiseJudgements(0)).priorities.empty());

    EXPECT_EQ(randomIndex(2), 0.0);
    EXPECT_EQ(randomIndex(3), 0.58);
    EXPECT_EQ(randomIndex(12), 1.48);
    EXPECT_EQ(randomIndex(15), 1.59);
    // The table ends at 15; a larger count gives 0.
    EXPECT_EQ(randomIndex(16), 0.0);
}

TEST(PairwiseWeighting, ImportancesOnTheHouseScale) {
    struct Case {
        std::vector<double> priorities;
        std::vector<double> importances;
    };
    // The largest priority becomes 10 and the others keep their proportion to it, rounded to one
    // decimal: 0.2 / 0.6 gives 3.3, and 0.3 / 0.35 gives 8.6.
    const std::vector<Case> cases = {
        {{0.5, 0.25, 0.25}, {10, 5, 5}},
        {{0.6, 0.2, 0.2 / 3 * 2, 0.2 / 3}, {10, 3.3, 2.2, 1.1}},
        {{0.999, 0.001}, {10, 0.1}},         // never below 0.1
        {{0.9999, 0.0001}, {10, 0.1}},       // rounds to 0.0, kept at 0.1
        {{0.35, 0.3, 0.35}, {10, 8.6, 10}},  // ties share the top
    };
    for (const Case& c : cases) EXPECT_EQ(importancesFromPriorities(c.priorities), c.importances);
}

TEST(PairwiseWeighting, JudgementsAsWritten) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Accepted are a positive decimal or one fraction of two such numbers. Signs, blanks,
    // exponents, a zero on either side and a second slash give no value.
    const std::vector<Case> cases = {
        {"3", 3.0},       {"1/3", 1.0 / 3}, {"0.2", 0.2},     {"9", 9.0},
        {"1/9", 1.0 / 9}, {"2/4", 0.5},     {"", {}},         {"0", {}},
        {"-3", {}},       {"+3", {}},       {"1/0", {}},      {"1/-3", {}},
        {"a", {}},        {"1 /3", {}},     {"3/", {}},       {"/3", {}},
        {"1e1", {}},      {"1/3/3", {}},    {"0.0", {}},      {" 3", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseJudgement(c.text), c.value) << c.text;

    EXPECT_TRUE(isSaatyValue(9));
    EXPECT_TRUE(isSaatyValue(1.0 / 9));
    EXPECT_TRUE(isSaatyValue(0.111111111));  // 1/9 written to nine places
    EXPECT_FALSE(isSaatyValue(9.5));
    EXPECT_FALSE(isSaatyValue(0.1));
    // NaN compares false with everything, so a check that only looks for values outside the limits
    // would let it through.
    EXPECT_FALSE(isSaatyValue(std::nan("")));
}

}  // namespace
}  // namespace kuv

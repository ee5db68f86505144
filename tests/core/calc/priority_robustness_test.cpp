#include "core/calc/priority_robustness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/recalculation.h"
#include "empty_document.h"

namespace kuv {
namespace {

void setRankedCustomer(HouseDocument& doc, int i, const char* name, const char* importance,
                 const std::vector<const char*>& scores) {
    const int r = doc.shape.customerRow(i);
    doc.grid.setText(r, 0, name);
    doc.grid.setText(r, DocumentShape::importanceColumn, importance);
    for (size_t j = 0; j < scores.size(); ++j)
        doc.grid.setText(r, doc.shape.technicalColumn(static_cast<int>(j) + 1), scores[j]);
}

// Absolute technical importances 45, 36, 27, 25.2: T3 holds third place by 1.8, so lowering
// Quiet's importance by 1 (T3 to 18) or raising Cheap's by 1 (T4 to 34.2) swaps T3 and T4. The
// unnamed fifth row counts in the sums but is never changed.
HouseDocument closeThird() {
    HouseDocument doc = emptyDocument({5, 5, 0});
    setRankedCustomer(doc, 1, "Light", "5", {"9", "", "", "", ""});
    setRankedCustomer(doc, 2, "Strong", "4", {"", "9", "", "", ""});
    setRankedCustomer(doc, 3, "Quiet", "3", {"", "", "9", "", ""});
    setRankedCustomer(doc, 4, "Cheap", "2.8", {"", "", "", "9", ""});
    setRankedCustomer(doc, 5, "", "1", {"", "", "", "", "1"});
    int j = 0;
    for (const char* name : {"T1", "T2", "T3", "T4", "T5"}) {
        doc.headerCaptions[static_cast<size_t>(++j + 1)] = name;
        doc.grid.setText(1, doc.shape.technicalColumn(j), name);
    }
    EXPECT_TRUE(recalculate(doc, {}).completed);
    return doc;
}

TEST(PriorityRobustness, ASingleChangeOfOneFlipsTheTopThree) {
    const HouseDocument doc = closeThird();
    const RobustnessReport report = analyseRobustness(doc, 1.0);
    EXPECT_EQ(report.changes, 8);
    EXPECT_EQ(report.topThreeChanges, (std::vector<ImportanceChange>{{3, -1}, {4, +1}}));
    struct Expected {
        int technical, rank, best, worst, topThreeCount;
    };
    // Ties go to the earlier column: T2 at 27 stays ahead of T3 at 27 when Strong drops.
    const std::vector<Expected> expected{
        {1, 1, 1, 1, 8}, {2, 2, 2, 2, 8}, {3, 3, 3, 4, 6}, {4, 4, 3, 4, 2}, {5, 5, 5, 5, 0}};
    ASSERT_EQ(report.technicals.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const RankRange& r = report.technicals[k];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.technical, expected[k].technical);
        EXPECT_EQ(r.rank, expected[k].rank);
        EXPECT_EQ(r.bestRank, expected[k].best);
        EXPECT_EQ(r.worstRank, expected[k].worst);
        EXPECT_EQ(r.topThreeCount, expected[k].topThreeCount);
    }
    EXPECT_EQ(robustnessVerdict(doc, report, true),
              "The top three change when one of these importances changes by 1.0: Quiet (−), "
              "Cheap (+).");
    EXPECT_EQ(
        robustnessVerdict(doc, report, false),
        "前三项取决于这些客户需求的重要度（改变 1.0 即改变前三项）：Quiet（−）、Cheap（+）。");
}

TEST(PriorityRobustness, ASmallSpreadHolds) {
    const HouseDocument doc = closeThird();
    const RobustnessReport report = analyseRobustness(doc, 0.1);
    EXPECT_TRUE(report.topThreeHolds());
    EXPECT_EQ(robustnessVerdict(doc, report, true), "The top three hold under every ±0.1 change.");
    EXPECT_EQ(robustnessVerdict(doc, analyseRobustness(doc, 0.15), false),
              "在每一项 ±0.15 的重要度变化下，前三项保持不变。");
}

TEST(PriorityRobustness, ImportancesStayWithinTheirRange) {
    // T1 90 from an unnamed row nobody changes, T2 85.5 from High (9.5), T3 4.5 from Low (0.5).
    // Unclamped, High + 3 would put T2 first and Low - 3 would put T3 below the empty T4; kept
    // at 10 T2 only ties T1 (the earlier column wins), kept at 0.1 T3 still scores 0.9.
    HouseDocument doc = emptyDocument({3, 4, 0});
    setRankedCustomer(doc, 1, "", "10", {"9", "", "", ""});
    setRankedCustomer(doc, 2, "High", "9.5", {"", "9", "", ""});
    setRankedCustomer(doc, 3, "Low", "0.5", {"", "", "9", ""});
    for (int j = 1; j <= 4; ++j)
        doc.headerCaptions[static_cast<size_t>(j + 1)] = "T" + std::to_string(j);
    ASSERT_TRUE(recalculate(doc, {}).completed);
    const RobustnessReport report = analyseRobustness(doc, 3.0);
    EXPECT_EQ(report.changes, 4);
    for (const int t : {1, 2}) {
        EXPECT_EQ(report.technicals[static_cast<size_t>(t)].bestRank, t + 1);
        EXPECT_EQ(report.technicals[static_cast<size_t>(t)].worstRank, t + 1);
    }
    EXPECT_TRUE(report.topThreeHolds());

    // A named requirement without importance is raised, never by lowering it: with no
    // importance at all, only the raises can change anything.
    HouseDocument none = emptyDocument({3, 3, 0});
    setRankedCustomer(none, 1, "First", "", {"9", "", ""});
    setRankedCustomer(none, 2, "Second", "", {"", "", "9"});
    for (int j = 1; j <= 3; ++j)
        none.headerCaptions[static_cast<size_t>(j + 1)] = "T" + std::to_string(j);
    ASSERT_TRUE(recalculate(none, {}).completed);
    const RobustnessReport raisedOnly = analyseRobustness(none, 1);
    EXPECT_FALSE(raisedOnly.anyImportance);
    EXPECT_EQ(raisedOnly.topThreeChanges.size(), 0u);  // three columns: all always in the top three
    EXPECT_EQ(raisedOnly.technicals[2].bestRank, 1);   // Second raised puts T3 first
    EXPECT_EQ(raisedOnly.technicals[2].worstRank, 3);
    EXPECT_EQ(robustnessVerdict(none, raisedOnly, true),
              "No technical requirement has an importance yet (fill in the relationships first): "
              "the ranking is only the column order.");

    HouseDocument unnamed = emptyDocument({3, 3, 0});
    EXPECT_EQ(robustnessVerdict(unnamed, analyseRobustness(unnamed, 1), true),
              "No technical requirement has a name: there is nothing to rank.");
    unnamed.headerCaptions[2] = "T1";
    const RobustnessReport noChanges = analyseRobustness(unnamed, 1);
    EXPECT_EQ(noChanges.changes, 0);
    EXPECT_EQ(robustnessVerdict(unnamed, noChanges, true),
              "No customer requirement has a name: there is no importance to change.");

    EXPECT_FALSE(isRobustnessSpread(0));
    EXPECT_FALSE(isRobustnessSpread(0.05));
    EXPECT_TRUE(isRobustnessSpread(0.1));
    EXPECT_FALSE(isRobustnessSpread(-1));
    EXPECT_FALSE(isRobustnessSpread(10.5));
    EXPECT_TRUE(isRobustnessSpread(10));
}

}  // namespace
}  // namespace kuv

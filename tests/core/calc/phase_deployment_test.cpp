/*
 * Checks how the technical requirements of one house become the customer requirements of the next.
 * The tests fill a document, run recalculate and only then call deployToNextPhase, which works
 * from the computed importances. Its result is then used to choose the shape of the next house, to
 * fill it and to word the message about requirements left out.
 */
#include "core/calc/phase_deployment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/recalculation.h"
#include "core/matrix/document_inputs.h"
#include "empty_document.h"

namespace kuv {
namespace {

// The name is stored twice, as a header caption at j + 1 and in row 1 of the grid; both are
// written so that they agree.
void nameTechnical(HouseDocument& doc, int j, const std::string& name) {
    doc.headerCaptions[static_cast<size_t>(j + 1)] = name;
    doc.grid.setText(1, doc.shape.technicalColumn(j), name);
}

// Customer requirement i with its importance and one score per technical requirement ("" none).
void setCustomer(HouseDocument& doc, int i, const char* importance,
                 const std::vector<const char*>& scores) {
    // scores may be shorter than the number of technical requirements; the remaining cells stay as
    // laid out.
    const int r = doc.shape.customerRow(i);
    doc.grid.setText(r, 0, "C" + std::to_string(i));
    doc.grid.setText(r, DocumentShape::importanceColumn, importance);
    for (size_t j = 0; j < scores.size(); ++j)
        doc.grid.setText(r, doc.shape.technicalColumn(static_cast<int>(j) + 1), scores[j]);
}

std::vector<std::string> names(const std::vector<DeployedRequirement>& list) {
    std::vector<std::string> out;
    for (const DeployedRequirement& r : list) out.push_back(r.name);
    return out;
}

// Absolute technical importances 27, 45, 0 (unnamed: 9), 27, 9: T2 leads, T1 and T4 tie and
// keep their column order, the unnamed third column stays behind.
HouseDocument fiveColumns() {
    // Importance times score gives the sums: T2 has 5 · 9 = 45, T1 and T4 have 3 · 9 = 27, T5 has
    // 3 · 3 = 9.
    HouseDocument doc = emptyDocument({3, 5, 1});
    // These two captions are the role names that FillsTheNextHouse expects to find again in the
    // new document.
    doc.headerCaptions[22] = "Rival";
    doc.headerCaptions[23] = "Us";
    setCustomer(doc, 1, "5", {"", "9", "", "", ""});
    setCustomer(doc, 2, "3", {"9", "", "3", "9", "3"});
    for (const auto& [j, name] : {std::pair{1, "T1"}, {2, "T2"}, {4, "T4"}, {5, "T5"}})
        nameTechnical(doc, j, name);
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that returns a document.
    EXPECT_TRUE(recalculate(doc, {}).completed);
    return doc;
}

TEST(PhaseDeployment, CarriesNamedTechnicalsByImportanceWithTiesInColumnOrder) {
    const std::optional<PhaseDeployment> d = deployToNextPhase(fiveColumns());
    ASSERT_TRUE(d);
    EXPECT_EQ(names(d->carried), (std::vector<std::string>{"T2", "T1", "T4", "T5"}));
    std::vector<double> importances;
    for (const DeployedRequirement& r : d->carried) importances.push_back(r.importance);
    // Scaled so that the leader has 10: 27 / 45 gives 6 and 9 / 45 gives 2.
    EXPECT_EQ(importances, (std::vector<double>{10.0, 6.0, 6.0, 2.0}));
    EXPECT_EQ(d->carried[1].technical, 1);
    EXPECT_TRUE(d->leftOut.empty());
    EXPECT_EQ(leftOutMessage(*d, true), "");
}

TEST(PhaseDeployment, KeepsFifteenAndNamesTheRest) {
    HouseDocument doc = emptyDocument({3, 18, 0});
    // T1 to T16 all come to 2 · 1 = 2. The tie keeps column order, so T16 is the first one past
    // the fifteen rows.
    std::vector<const char*> scores(18, "1");
    scores[16] = "";  // T17 and T18 have the least importance
    scores[17] = "";
    setCustomer(doc, 1, "2", scores);
    for (int j = 1; j <= 18; ++j) nameTechnical(doc, j, "T" + std::to_string(j));
    ASSERT_TRUE(recalculate(doc, {}).completed);
    const std::optional<PhaseDeployment> d = deployToNextPhase(doc);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->carried.size(), 15u);
    EXPECT_EQ(names(d->leftOut), (std::vector<std::string>{"T16", "T17", "T18"}));
    EXPECT_EQ(d->leftOut[1].importance, 0.1);  // no importance still gives the least one
    EXPECT_EQ(leftOutMessage(*d, true),
              "Technical requirements left out beyond 15 rows: T16, T17, T18.");
    EXPECT_EQ(leftOutMessage(*d, false), "超出 15 行而未带入下一阶段的技术需求：T16、T17、T18。");
    // Fifteen carried requirements become the rows, 20 is the number of technical requirements
    // asked for, and the last number is taken over from the old shape.
    EXPECT_EQ(nextPhaseShape(*d, 20, doc.shape), (DocumentShape{15, 20, 0}));
}

TEST(PhaseDeployment, RefusesAHouseWithoutImportanceOrNames) {
    HouseDocument noScores = emptyDocument({3, 3, 0});
    nameTechnical(noScores, 1, "T1");
    setCustomer(noScores, 1, "5", {});
    // Recalculation completes even without scores, so the refusal has to come from
    // deployToNextPhase itself.
    ASSERT_TRUE(recalculate(noScores, {}).completed);
    EXPECT_FALSE(deployToNextPhase(noScores));

    HouseDocument noNames = emptyDocument({3, 3, 0});
    setCustomer(noNames, 1, "5", {"9", "3", "1"});
    ASSERT_TRUE(recalculate(noNames, {}).completed);
    EXPECT_FALSE(deployToNextPhase(noNames));
}

TEST(PhaseDeployment, FillsTheNextHouse) {
    HouseDocument doc = fiveColumns();
    // Two carried requirements still make three rows; the third stays unnamed.
    for (const int j : {4, 5}) nameTechnical(doc, j, "");
    // The names were blanked after recalculate, so the importances are still those of five
    // columns; T2 and T1 remain, and the result can be dereferenced.
    const PhaseDeployment d = *deployToNextPhase(doc);
    const DocumentShape shape = nextPhaseShape(d, 4, doc.shape);
    EXPECT_EQ(shape, (DocumentShape{3, 4, 1}));
    HouseDocument next = emptyDocument(shape);
    const std::string description = nextPhaseDescription("plan.kuv", {2026, 12, 6}, true);
    EXPECT_EQ(description, "Next phase of \"plan.kuv\", deployed on 2026/12/6.");
    fillNextPhase(next, d, documentInputs(doc).roleNames, description);

    const DocumentInputs in = documentInputs(next);
    EXPECT_EQ(in.customers[0].name, "T2");
    // The importance arrives as text with one decimal, just as an input would be read back.
    EXPECT_EQ(in.customers[0].importance, "10.0");
    EXPECT_EQ(in.customers[1].name, "T1");
    EXPECT_EQ(in.customers[1].importance, "6.0");
    EXPECT_EQ(in.customers[2].name, "");
    EXPECT_EQ(in.customers[2].importance, "");
    EXPECT_EQ(in.roleNames, (std::vector<std::string>{"Rival", "Us"}));
    // Only the customer side is filled; the technical requirements of the new house are still to
    // be named.
    for (const TechnicalInputs& t : in.technicals) EXPECT_EQ(t.name, "");
    EXPECT_EQ(next.description, description);
    EXPECT_TRUE(recalculate(next, {}).completed);

    // Without a file name the description speaks of an unnamed document instead.
    EXPECT_EQ(nextPhaseDescription("", {2026, 1, 2}, false),
              "由“未命名文档”展开的下一阶段质量屋，展开于 2026/1/2。");
}

}  // namespace
}  // namespace kuv

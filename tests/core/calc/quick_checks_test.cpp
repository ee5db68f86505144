/*
 * Checks the findings that runQuickChecks reports on small house documents against ones worked out
 * by hand. The base document has no findings, so each fault case makes one kind of change to it,
 * recalculates it and expects one finding with the right check, subject, numbers and cursor cell.
 * Recalculation has to come before the checks, because the top-three check reads the importance
 * row that it writes. Two tests skip that step: one looks only at identical rows, the other fills
 * the importance row by hand to set up ranks and ties directly. The remaining tests cover the
 * message wording and requirements without any score.
 */
#include "core/calc/quick_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/calc/recalculation.h"
#include "core/matrix/layout_geometry.h"
#include "empty_document.h"

namespace kuv {
namespace {

// Four customer and five technical requirements against one competitor; the fourth customer
// requirement and the fifth technical one are left untouched, as a template leaves them.
//
//                     T1 Weight  T2 Capacity  T3 Noise  T4 Price   importance
//   C1 Easy to carry      9          3                               5
//   C2 Long battery life             9           1         3         3
//   C3 Quiet              3                      9                   2
//
// Technical importance after recalculation: 51, 42, 21, 9, 0, so T1..T3 are the three most
// important. The roof correlates T1 and T2 positively, and T3 and T4 negatively, which is no
// fault: T4 is not among the three.
constexpr DocumentShape kShape{4, 5, 1};

// Writes only as many cells as the list has entries: "" clears a cell, while a column past the end
// of the list keeps its old score. The fault that passes just {"3"} relies on this to leave the 3
// under T2 in place.
void setScores(HouseDocument& doc, int i, const std::vector<const char*>& scores) {
    for (size_t j = 0; j < scores.size(); ++j)
        doc.grid.setText(doc.shape.customerRow(i),
                         doc.shape.technicalColumn(static_cast<int>(j) + 1), scores[j]);
}

void setCustomer(HouseDocument& doc, int i, const char* name, const char* importance,
                 const std::vector<const char*>& scores) {
    doc.grid.setText(doc.shape.customerRow(i), 0, name);
    doc.grid.setText(doc.shape.customerRow(i), DocumentShape::importanceColumn, importance);
    setScores(doc, i, scores);
}

// The name is kept in two places, the header caption at index j + 1 and grid row 1, and both are
// written here so that they can't disagree.
void nameTechnical(HouseDocument& doc, int j, const char* name) {
    doc.headerCaptions[static_cast<size_t>(j + 1)] = name;
    doc.grid.setText(1, doc.shape.technicalColumn(j), name);
}

void setMarker(HouseDocument& doc, int p, int q, Correlation state) {
    // markerIndex counts from 1 while the markers array counts from 0, hence the - 1.
    doc.markers[static_cast<size_t>(markerIndex(p, q, doc.shape.M()) - 1)] = state;
}

// The scores sit just inside the rules: each named customer row holds a 9, and T4 has a single 3,
// which is enough not to count as weak only. Changing a score here can add a second finding to a
// fault case, which expects exactly one.
HouseDocument cleanDocument() {
    HouseDocument doc = emptyDocument(kShape);
    setCustomer(doc, 1, "Easy to carry", "5", {"9", "3", "", ""});
    setCustomer(doc, 2, "Long battery life", "3", {"", "9", "1", "3"});
    setCustomer(doc, 3, "Quiet", "2", {"3", "", "9", ""});
    // The first element is spelled out as a std::pair because it alone fixes the element type of
    // the list; the plain braces after it are then converted to that type.
    for (const auto& [j, name] :
         {std::pair{1, "Weight"}, {2, "Capacity"}, {3, "Noise"}, {4, "Price"}})
        nameTechnical(doc, j, name);
    setMarker(doc, 1, 2, Correlation::Positive);
    setMarker(doc, 3, 4, Correlation::Negative);
    return doc;
}

// The checks as the editor runs them: on the document as last recalculated.
std::vector<QuickFinding> checked(HouseDocument& doc) {
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and so can't be
    // used in a function that returns one.
    EXPECT_TRUE(recalculate(doc, {}).completed);
    return runQuickChecks(doc);
}

// Puts the findings into the failure message, so that a wrong count also shows which checks
// reported something.
std::string describe(const std::vector<QuickFinding>& findings) {
    std::string text;
    for (const QuickFinding& f : findings) text += "\n  " + f.check + ": " + f.messageEn;
    return text;
}

// The fault cases depend on this result: only because the base document yields nothing can their
// single finding be put down to the fault.
TEST(QuickChecks, CleanDocumentHasNoFindings) {
    HouseDocument doc = cleanDocument();
    const std::vector<QuickFinding> findings = checked(doc);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// Lines that are blank throughout must not be reported as lacking scores, or a new document would
// open full of findings. Both values of the third shape number, 0 and 1, are tried.
TEST(QuickChecks, UntouchedTemplatesHaveNoFindings) {
    for (const DocumentShape shape : {DocumentShape{15, 20, 0}, DocumentShape{3, 3, 1}}) {
        HouseDocument doc = emptyDocument(shape);
        const std::vector<QuickFinding> findings = checked(doc);
        EXPECT_TRUE(findings.empty()) << shape.N() << "x" << shape.M() << describe(findings);
    }
}

// One change to the base document and the finding it must cause. The requirement numbers count
// from 1, and second is 0 when the finding concerns a single requirement; the cursor cell uses
// grid indexes, which count from 0.
struct FaultCase {
    const char* name;
    std::function<void(HouseDocument&)> fault;
    const char* check;
    FindingSubject subject;
    int first, second;
    int cursorRow, cursorColumn;  // in the 4 x 5 one-competitor grid
};

// Grid indexes of kShape: customer rows 7..10, technical columns 21, 24, 27, 30, 33, importance
// column 18, absolute technical importance row 11.
const FaultCase kFaults[] = {
    {"NamedCustomerWithoutScores",
     [](HouseDocument& d) { setCustomer(d, 4, "Low price", "4", {}); },
     "customer-without-relationship", FindingSubject::Customer, 4, 0, 10, 21},
    {"NamelessCustomerWithARatingOnly",
     [](HouseDocument& d) { d.grid.setText(d.shape.customerRow(4), d.shape.ratingColumn(1), "3"); },
     "customer-without-relationship", FindingSubject::Customer, 4, 0, 10, 21},
    {"NamedTechnicalWithoutScores", [](HouseDocument& d) { nameTechnical(d, 5, "Size"); },
     "technical-without-relationship", FindingSubject::Technical, 5, 0, 7, 33},
    {"NamelessTechnicalWithADirectionOnly",
     [](HouseDocument& d) { d.grid.setText(0, d.shape.technicalColumn(5), "+"); },
     "technical-without-relationship", FindingSubject::Technical, 5, 0, 7, 33},
    {"CustomerWithoutStrongScore", [](HouseDocument& d) { setScores(d, 1, {"3"}); },
     "customer-without-strong-relationship", FindingSubject::Customer, 1, 0, 7, 21},
    {"TechnicalWithWeakScoresOnly",
     [](HouseDocument& d) {
         // Lowers T4's only score from 3 to 1. The 9 under T2 stays, so the row itself still has a
         // strong score and only the column is reported, with the cursor on that score in row 8.
         setScores(d, 2, {"", "9", "1", "1"});
     },
     "technical-only-weak-relationships", FindingSubject::Technical, 4, 0, 8, 30},
    {"CustomerRepeatsAnEarlierRow",
     [](HouseDocument& d) {
         // Same scores as row 1 but another name and importance, so only the scores are compared.
         // The pair names the earlier row first, and the cursor goes to the later one, row 10.
         setCustomer(d, 4, "Light", "1", {"9", "3", "", ""});
     },
     "identical-customer-rows", FindingSubject::CustomerPair, 1, 4, 10, 21},
    {"TechnicalRepeatsAnEarlierColumn",
     [](HouseDocument& d) {
         // T5 copies T1's 9 and 3 and so reaches the same importance, 51. The top three become T1,
         // T5 and T2, which leaves the negative T3 and T4 pair out of the findings.
         nameTechnical(d, 5, "Size");
         for (const auto& [i, score] : {std::pair{1, "9"}, {3, "3"}})
             d.grid.setText(d.shape.customerRow(i), d.shape.technicalColumn(5), score);
     },
     "identical-technical-columns", FindingSubject::TechnicalPair, 1, 5, 7, 33},
    {"NamedCustomerWithoutImportance",
     [](HouseDocument& d) { d.grid.setText(d.shape.customerRow(2), 18, ""); },
     "customer-without-importance", FindingSubject::Customer, 2, 0, 8, 18},
    {"NegativeCorrelationBetweenTopTwo",
     [](HouseDocument& d) { setMarker(d, 1, 3, Correlation::Negative); },
     "negative-correlation-among-top-three", FindingSubject::TechnicalPair, 1, 3, 11, 21},
};

class QuickCheckFaults : public ::testing::TestWithParam<FaultCase> {};

// Asserting the exact size first guards findings[0] and also proves that the fault sets off no
// other check.
TEST_P(QuickCheckFaults, FindExactlyTheOneFault) {
    const FaultCase& c = GetParam();
    HouseDocument doc = cleanDocument();
    c.fault(doc);
    const std::vector<QuickFinding> findings = checked(doc);
    ASSERT_EQ(findings.size(), 1u) << describe(findings);
    const QuickFinding& f = findings[0];
    EXPECT_EQ(f.check, c.check);
    EXPECT_EQ(f.subject, c.subject);
    EXPECT_EQ(f.first, c.first);
    EXPECT_EQ(f.second, c.second);
    // A finding counts as a pair exactly when it carries a second number.
    EXPECT_EQ(f.isPair(), c.second != 0);
    EXPECT_EQ(f.cursorRow, c.cursorRow);
    EXPECT_EQ(f.cursorColumn, c.cursorColumn);
    EXPECT_FALSE(f.message().zh.empty());
    EXPECT_FALSE(f.message().en.empty());
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Each, QuickCheckFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuickChecks, MessagesNameTheRequirementsInBothLanguages) {
    HouseDocument doc = cleanDocument();
    // Row 4 repeats row 1's scores and its name contains a line break, so one finding tests both
    // the pair wording and the joining of lines.
    setCustomer(doc, 4, "Light\r\nand small", "1", {"9", "3", "", ""});
    nameTechnical(doc, 5, "");
    // Replaces the harmless positive mark between the two most important requirements, which gives
    // the second finding. The indexes below also fix the order: identical rows come before
    // correlations.
    setMarker(doc, 1, 2, Correlation::Negative);
    const std::vector<QuickFinding> findings = checked(doc);
    ASSERT_EQ(findings.size(), 2u) << describe(findings);

    // A name on several lines is shown on one.
    EXPECT_EQ(findings[0].messageZh,
              "客户需求 1（Easy to carry）与客户需求 4（Light and small）的关系评分完全相同。");
    EXPECT_EQ(findings[0].messageEn,
              "Customer requirement 1 (Easy to carry) and customer requirement 4 (Light and "
              "small) have identical relationship scores.");
    EXPECT_EQ(findings[1].messageEn,
              "Technical requirement 1 (Weight) and technical requirement 2 (Capacity) are among "
              "the three most important technical requirements, yet negatively correlated.");
    EXPECT_EQ(findings[1].message().zh, findings[1].messageZh);

    // A requirement without a name is named by its number alone.
    doc = cleanDocument();
    // A direction alone marks column 5 as used, so its lack of scores is reported although it has
    // no name.
    doc.grid.setText(0, doc.shape.technicalColumn(5), "-");
    const std::vector<QuickFinding> nameless = checked(doc);
    ASSERT_EQ(nameless.size(), 1u) << describe(nameless);
    EXPECT_EQ(nameless[0].messageZh, "技术需求 5没有任何关系评分。");
    EXPECT_EQ(nameless[0].messageEn, "Technical requirement 5 has no relationship score.");
}

TEST(QuickChecks, ScorelessRequirementIsReportedOnlyAsWithoutRelationship) {
    // Neither "no strong relationship" nor "only weak" for a line without any score, and two
    // scoreless lines are not identical ones.
    HouseDocument doc = cleanDocument();
    setCustomer(doc, 4, "Low price", "4", {});
    nameTechnical(doc, 5, "Size");
    const std::vector<QuickFinding> findings = checked(doc);
    ASSERT_EQ(findings.size(), 2u) << describe(findings);
    EXPECT_EQ(findings[0].check, "customer-without-relationship");
    EXPECT_EQ(findings[1].check, "technical-without-relationship");
}

TEST(QuickChecks, EveryRepeatNamesTheFirstLineItRepeats) {
    HouseDocument doc = emptyDocument(DocumentShape{5, 3, 1});
    // Rows 1, 2, 4 and 5 hold 9, 3, 1 and row 3 holds 3, 3, 1. The expected pairs all start at row
    // 1; a pair such as 2 and 4 would repeat what 1 and 2 with 1 and 4 already say.
    for (int i = 1; i <= 5; ++i) setScores(doc, i, {i == 3 ? "3" : "9", "3", "1"});
    std::vector<std::pair<int, int>> pairs;
    // Filtered by check, because these rows can set off others too: row 3, for one, has no 9.
    for (const QuickFinding& f : runQuickChecks(doc))
        if (f.check == "identical-customer-rows") pairs.emplace_back(f.first, f.second);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 2}, {1, 4}, {1, 5}}));
}

// The three most important technical requirements, read from the importance row as the last
// recalculation wrote it.
TEST(QuickChecks, MostImportantTechnicalsByTheComputedImportance) {
    struct Case {
        const char* name;
        std::vector<const char*> importance;  // T1..T5
        std::vector<std::pair<int, int>> negative;
        std::vector<std::pair<int, int>> reported;
    };
    // Ranks come from the values, not the column order. With 51, 42, 21, 21, 9 the two at 21 share
    // third place, so a negative mark between T3 and T4 counts while one between T1 and T5 does
    // not. A value of 0.0 doesn't qualify even when fewer than three are above it.
    const Case cases[] = {
        {"OutsideTheTopThree", {"51.0", "42.0", "21.0", "9.0", "0.0"}, {{1, 4}, {4, 5}}, {}},
        {"TopThreeInAnyColumnOrder",
         {"9.0", "42.0", "21.0", "51.0", "0.0"},
         {{2, 4}, {1, 2}},
         {{2, 4}}},
        {"TieForThirdTakesBoth",
         {"51.0", "42.0", "21.0", "21.0", "9.0"},
         {{3, 4}, {1, 5}},
         {{3, 4}}},
        {"NoImportanceIsNeverTop", {"0.0", "0.0", "0.0", "0.0", "0.0"}, {{1, 2}}, {}},
        {"OnlyTwoWithImportance", {"3.0", "0.0", "0.0", "0.0", "6.0"}, {{1, 5}, {1, 2}}, {{1, 5}}},
    };
    for (const Case& c : cases) {
        HouseDocument doc = emptyDocument(kShape);
        // The importances are typed straight into the result row. A recalculation here would
        // replace them with 0.0, since this document has no scores.
        for (size_t j = 0; j < c.importance.size(); ++j)
            doc.grid.setText(doc.shape.absoluteImportanceRow(),
                             doc.shape.technicalColumn(static_cast<int>(j) + 1), c.importance[j]);
        for (const auto& [p, q] : c.negative) setMarker(doc, p, q, Correlation::Negative);
        std::vector<std::pair<int, int>> reported;
        for (const QuickFinding& f : runQuickChecks(doc)) {
            if (f.check != "negative-correlation-among-top-three") continue;
            reported.emplace_back(f.first, f.second);
            EXPECT_EQ(f.cursorRow, doc.shape.absoluteImportanceRow()) << c.name;
        }
        EXPECT_EQ(reported, c.reported) << c.name;
    }
}

}  // namespace
}  // namespace kuv

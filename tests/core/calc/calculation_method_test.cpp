/*
 * Checks that the calculation method stored in a document (relationship scale, normalisation, roof
 * strength) reaches what depends on it: the importance rows, the evaluation index, the saved file,
 * the comparison of nine methods and the robustness report. The tests fill a small house or open a
 * fixture, set the method, recalculate and read the results back as cell texts, so rounding is
 * part of what they expect. Setting the method alone changes no cell; recalculate has to run
 * before a result is read. The file tests go through a real save and load in a temporary folder.
 */
#include "core/matrix/calculation_method.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/priority_robustness.h"
#include "core/calc/recalculation.h"
#include "core/io/document_file.h"
#include "core/matrix/layout_geometry.h"
#include "empty_document.h"

namespace kuv {
namespace {

// Three customer requirements, three technical requirements and a single competitor.
constexpr DocumentShape kSmall{3, 3, 1};

// Importances 5, 3 and 2 with the relationships [[., ., 1], [., 1, .], [9, ., 3]]: the three
// ways of calculating rank the same technical requirements three different ways.
HouseDocument rankingDocument(const CalculationMethod& method) {
    // Only fills the cells and sets the method; the caller recalculates. Rows and columns of the
    // shape count from 1 and the arrays from 0, hence the subtractions below.
    HouseDocument doc = emptyDocument(kSmall);
    const DocumentShape& sh = doc.shape;
    const char* importances[] = {"5", "3", "2"};
    const std::vector<std::vector<const char*>> scores = {
        {"", "", "1"}, {"", "1", ""}, {"9", "", "3"}};
    for (int i = 1; i <= 3; ++i) {
        doc.grid.setText(sh.customerRow(i), DocumentShape::importanceColumn, importances[i - 1]);
        for (int j = 1; j <= 3; ++j)
            doc.grid.setText(sh.customerRow(i), sh.technicalColumn(j),
                             scores[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)]);
    }
    doc.method = method;
    return doc;
}

// The row's cells in column order, as the texts the grid holds.
std::vector<std::string> technicalRow(const HouseDocument& doc, int row) {
    std::vector<std::string> texts;
    for (int j = 1; j <= doc.shape.M(); ++j)
        texts.push_back(doc.grid.text(row, doc.shape.technicalColumn(j)));
    return texts;
}

using Texts = std::vector<std::string>;

TEST(CalculationMethod, EachMethodRanksTheSameHouseItsOwnWay) {
    struct Case {
        const char* name;
        CalculationMethod method;
        Texts absolute, relative;
    };
    // The cells hold 9, 3 and 1 under every scale; the scale says what they count for. Under 5-3-1
    // the 9 in the third row counts 5, so the first column falls from 2 x 9 = 18 to 2 x 5 = 10 and
    // drops behind the 11 of the third. The relative values are shares of the row's sum: 18 / 32 =
    // 0.563.
    const Case cases[] = {
        // 18, 3, 11: ranks 1-3-2.
        {"9-3-1", {}, {"18.0", "3.0", "11.0"}, {"0.563", "0.094", "0.344"}},
        // 10, 3, 11: ranks 2-3-1.
        {"5-3-1", {{5, 3, 1}}, {"10.0", "3.0", "11.0"}, {"0.417", "0.125", "0.458"}},
        // Each requirement hands out its importance: 2 x 9/12, 3, 5 + 2 x 3/12. Ranks 3-2-1.
        {"Lyman", {{9, 3, 1}, Normalisation::Lyman}, {"1.5", "3.0", "5.5"},
         {"0.150", "0.300", "0.550"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseDocument doc = rankingDocument(c.method);
        ASSERT_TRUE(recalculate(doc, {}).completed);
        EXPECT_EQ(technicalRow(doc, doc.shape.absoluteImportanceRow()), c.absolute);
        EXPECT_EQ(technicalRow(doc, doc.shape.relativeImportanceRow()), c.relative);
    }
}

TEST(CalculationMethod, WassermanPassesARowAlongThePositiveCorrelationsOfTheRoof) {
    HouseDocument doc = emptyDocument(kSmall);
    const DocumentShape& sh = doc.shape;
    doc.grid.setText(sh.customerRow(1), DocumentShape::importanceColumn, "4");
    doc.grid.setText(sh.customerRow(1), sh.technicalColumn(1), "9");
    doc.grid.setText(sh.customerRow(2), DocumentShape::importanceColumn, "2");
    doc.grid.setText(sh.customerRow(2), sh.technicalColumn(3), "3");
    // T1 and T2 correlate positively; T2 and T3 negatively, which passes nothing on.
    doc.markers[static_cast<size_t>(markerIndex(1, 2, 3) - 1)] = Correlation::Positive;
    // markerIndex counts from 1, the marker vector from 0. The second row's only score is at T3,
    // so if a negative correlation passed anything on, T2 would gain from it and T3 would fall
    // below 2.0.
    doc.markers[static_cast<size_t>(markerIndex(2, 3, 3) - 1)] = Correlation::Negative;
    doc.method = {{9, 3, 1}, Normalisation::Wasserman, 0.5};
    ASSERT_TRUE(recalculate(doc, {}).completed);
    // Row 1: (9, 9 x 0.5, 0) / 13.5 x 4 = 2.667, 1.333, 0; row 2: (0, 0, 3) / 3 x 2.
    EXPECT_EQ(technicalRow(doc, sh.absoluteImportanceRow()), (Texts{"2.7", "1.3", "2.0"}));
    // The shares are taken from the rounded absolute values: 2.7 / 6 = 0.450 and 1.3 / 6 = 0.217,
    // where the unrounded 2.667 and 1.333 would give 0.444 and 0.222.
    EXPECT_EQ(technicalRow(doc, sh.relativeImportanceRow()), (Texts{"0.450", "0.217", "0.333"}));

    // A stronger roof passes more on.
    doc.method.roofStrength = 1;
    ASSERT_TRUE(recalculate(doc, {}).completed);
    // At full strength T2 gets as much of the first row as T1: (9, 9, 0) / 18 x 4 = 2, 2, 0.
    EXPECT_EQ(technicalRow(doc, sh.absoluteImportanceRow()), (Texts{"2.0", "2.0", "2.0"}));
}

TEST(CalculationMethod, TheScaleWeighsTheTechnicalRatingsToo) {
    // The technical evaluation index weighs each rating by its column's relationship values.
    HouseDocument doc = emptyDocument(kSmall);
    const DocumentShape& sh = doc.shape;
    doc.grid.setText(sh.customerRow(1), sh.technicalColumn(1), "9");
    doc.grid.setText(sh.customerRow(1), sh.technicalColumn(2), "1");
    doc.grid.setText(sh.technicalRatingRow(1), sh.technicalColumn(1), "5");
    doc.grid.setText(sh.technicalRatingRow(1), sh.technicalColumn(2), "1");
    // Each call replaces the method of the same document and recalculates it, so only the scale
    // differs between the results. The check is an EXPECT because ASSERT returns without a value,
    // which a lambda returning text cannot do.
    const auto index = [&](const CalculationMethod& method) {
        doc.method = method;
        EXPECT_TRUE(recalculate(doc, {}).completed);
        return doc.grid.text(sh.technicalRatingRow(1), sh.evaluationIndexColumn());
    };
    // The ratings reach 46 of the 50 that a 5 in both columns would give. No importance is filled
    // in, so the index does not need one.
    EXPECT_EQ(index({}), "0.920");             // (5 x 9 + 1 x 1) / 5 / 10
    EXPECT_EQ(index({{5, 3, 1}}), "0.867");    // (5 x 5 + 1 x 1) / 5 / 6
    EXPECT_EQ(index({{2, 1.5, 0.5}}), "0.840");  // (5 x 2 + 0.5) / 5 / 2.5
}

TEST(CalculationMethod, ScalesNormalisationsAndStrengthsAsWritten) {
    const std::pair<const char*, std::optional<RelationshipScale>> scales[] = {
        {"9-3-1", RelationshipScale{9, 3, 1}},
        {"9-5-1", RelationshipScale{9, 5, 1}},
        {"4.5-2-0.5", RelationshipScale{4.5, 2, 0.5}},
        {"9-9-1", std::nullopt},    // not falling
        {"1-3-9", std::nullopt},    // rising
        {"9-3-0", std::nullopt},    // zero
        {"9-3", std::nullopt},      // two numbers
        {"9-3-1-0", std::nullopt},  // four
        {"9--3-1", std::nullopt},
        {"-9-3-1", std::nullopt},
        {" 9-3-1", std::nullopt},
        {"9-3-1x", std::nullopt},
        {"a-b-c", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : scales) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseScale(text), expected);
        // Only a text that was read can be written back; the result must then match it character
        // for character, so 4.5 and 0.5 gain no further digits.
        if (expected) {
            EXPECT_EQ(scaleText(*expected), text);
        }
    }
    for (const Normalisation n : allNormalisations)
        EXPECT_EQ(parseNormalisation(normalisationName(n)), n);
    // Names are matched with their case: the form that reads is "lyman", as in the file test
    // below.
    EXPECT_EQ(parseNormalisation("Lyman"), std::nullopt);
    EXPECT_EQ(parseRoofStrength("0.1"), 0.1);
    EXPECT_EQ(parseRoofStrength("1"), 1.0);
    EXPECT_EQ(parseRoofStrength("0.05"), std::nullopt);
    EXPECT_EQ(parseRoofStrength("1.5"), std::nullopt);
    // Every ordered comparison with NaN is false, so a range check that only asks for too small or
    // too large would let it through.
    EXPECT_EQ(parseRoofStrength("nan"), std::nullopt);
}

// Gives each test a folder of its own for the files it saves, and takes it away afterwards.
class MethodFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so two tests of this fixture do not write
        // into each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("kuv_method_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    // Runs after a failed ASSERT too, so a failing test leaves no folder behind.
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string contents(const std::filesystem::path& path) {
        // Binary, so that the line ends arrive as stored and the search for "\r\n" holds on every
        // platform.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    HouseDocument read(const std::filesystem::path& path) {
        HouseDocument doc;
        doc.unitWidth = 18;
        EXPECT_TRUE(loadDocumentFile(doc, path.string(), {}, {}).ok());
        return doc;
    }

    std::filesystem::path folder;
};

TEST_F(MethodFile, AMethodOtherThanTheDefaultIsKeptInItsOwnSection) {
    const auto path = folder / "method.kuv";
    // All three parts differ from the default, so a part that was not written or not read back
    // would show in the comparison.
    HouseDocument doc = rankingDocument({{4.5, 2, 0.5}, Normalisation::Wasserman, 0.7});
    ASSERT_TRUE(saveDocumentFile(doc, path.string()).ok());
    const std::string text = contents(path);
    EXPECT_NE(text.find("[Method]\r\nScale=4.5-2-0.5\r\nNormalise=wasserman\r\nRoofStrength=0.7"),
              std::string::npos)
        << text;
    EXPECT_EQ(read(path).method, doc.method);

    // Back to the default: the section says so, rather than keeping the old method.
    doc.method = {};
    // Saved over the same file, which already has a [Method] section with the old values.
    ASSERT_TRUE(saveDocumentFile(doc, path.string()).ok());
    EXPECT_EQ(read(path).method, CalculationMethod{});
    EXPECT_NE(contents(path).find("Scale=9-3-1"), std::string::npos);
}

TEST_F(MethodFile, ADocumentCalculatedTheDefaultWayGetsNoSection) {
    const auto path = folder / "plain.kuv";
    ASSERT_TRUE(saveDocumentFile(rankingDocument({}), path.string()).ok());
    // A new file in the default method stays without the section, unlike the file above that
    // already had one.
    EXPECT_EQ(contents(path).find("[Method]"), std::string::npos);
    EXPECT_EQ(read(path).method, CalculationMethod{});
}

TEST_F(MethodFile, WhatDoesNotReadKeepsItsDefault) {
    const auto path = folder / "odd.kuv";
    ASSERT_TRUE(saveDocumentFile(rankingDocument({}), path.string()).ok());
    {
        // The file just saved has no [Method] section, so the one appended here is the only one.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << "[Method]\r\nScale=9-9-1\r\nNormalise=lyman\r\nRoofStrength=7\r\n";
    }
    const HouseDocument doc = read(path);
    // Each key stands for itself: 9-9-1 does not fall and 7 is above the limit of 1, so both keep
    // their defaults, while the normalisation between them is still taken.
    EXPECT_EQ(doc.method.scale, (RelationshipScale{9, 3, 1}));
    EXPECT_EQ(doc.method.normalise, Normalisation::Lyman);
    EXPECT_EQ(doc.method.roofStrength, 0.5);
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

HouseDocument openedFixture(const char* name, const CalculationMethod& method = {}) {
    HouseDocument doc;
    doc.unitWidth = 18;
    EXPECT_TRUE(loadDocumentFile(doc, std::string(KUV_FIXTURES_DIR) + "/" + name, {}, {}).ok());
    // Set after the load, so the argument replaces whatever method the fixture's file holds.
    doc.method = method;
    EXPECT_TRUE(recalculate(doc, {}).completed);
    return doc;
}

TEST(MethodsAcrossNine, TellWhetherTheTopThreeDependOnTheMethod) {
    // Importances 5, 3, 2 with the scores [., ., ., 1], [., 1, ., .], [9, ., 9, .]: the weighted
    // sums put Weight, Grip and Finish on top (18, 18, 5 against 3); Lyman's normalisation hands
    // Sturdy's 2 out as 1 and 1, and Battery's 3 overtakes Grip (ties go by column order).
    const MethodsReport report = topThreeAcrossMethods(openedFixture("method_top_three_3x4.kuv"));
    // An ASSERT, because methods[1] is read further down.
    ASSERT_EQ(report.methods.size(), 9u);
    // Column numbers in rising order, not in order of rank: normalised, the values are 1, 3, 1 and
    // 5, which ranks column 4 first, then 2, then 1, which wins its tie with column 3.
    const std::vector<int> sums{1, 3, 4}, normalised{1, 2, 4};
    for (const MethodTopThree& m : report.methods) {
        SCOPED_TRACE(scaleText(m.method.scale) + " " + std::string(normalisationName(m.method.normalise)));
        EXPECT_EQ(m.topThree, m.method.normalise == Normalisation::None ? sums : normalised);
    }
    // The order of the report is fixed as well: the second entry is the 9-3-1 scale with Lyman's
    // normalisation.
    EXPECT_EQ(report.methods[1].method, (CalculationMethod{{9, 3, 1}, Normalisation::Lyman}));
    EXPECT_FALSE(report.topThreeHolds());
    EXPECT_EQ(methodsVerdict(report, true),
              "The top three depend on the calculation method: the nine methods give 2 different "
              "sets of three.");

    // With only three technical requirements the top three are the same set under any method,
    // however their order changes.
    const MethodsReport three = topThreeAcrossMethods(openedFixture("method_ranking_3x3.kuv"));
    EXPECT_TRUE(three.topThreeHolds());
    EXPECT_EQ(methodsVerdict(three, false), "在全部九种计算方法下，前三项保持不变。");
}

TEST(MethodsAcrossNine, TheRobustnessOfImportancesFollowsTheDocumentsMethod) {
    const auto ranks = [](const RobustnessReport& report) {
        std::vector<int> out;
        for (const RankRange& r : report.technicals) out.push_back(r.rank);
        return out;
    };
    // The ranks are those of the 9-3-1 case at the top (18, 3, 11), and below those of the Lyman
    // case (1.5, 3.0, 5.5). A report that ignored the document's method would give the same ranks
    // twice.
    EXPECT_EQ(ranks(analyseRobustness(openedFixture("method_ranking_3x3.kuv"), 1)),
              (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(ranks(analyseRobustness(
                  openedFixture("method_ranking_3x3.kuv", {{9, 3, 1}, Normalisation::Lyman}), 1)),
              (std::vector<int>{3, 2, 1}));
}

}  // namespace
}  // namespace kuv

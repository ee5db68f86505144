#include "core/calc/comparison.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../io/io_test_support.h"
#include "core/calc/recalculation.h"
#include "core/io/document_file.h"

namespace kuv {
namespace {

IniFile iniOf(std::string_view text) { return IniFile::parse(text); }

// A valid document with importances, ratings, scores and technical ratings spread so that the
// indexes land on three decimals (not whole percentages) and some cells stay empty.
HouseDocument ratedDocument(const DocumentShape& shape) {
    HouseDocument doc = laidOut(shape);
    MatrixGrid& g = doc.grid;
    const char* importances[] = {"", "2.5", "7", "10", "0.5", "3"};
    const char* scores[] = {"9", "", "3", "1", "", "9", "1"};
    auto rating = [](int n) { return n % 6 == 0 ? std::string() : std::to_string(n % 6); };
    for (int i = 1; i <= shape.N(); ++i) {
        const int row = shape.customerRow(i);
        g.setText(row, DocumentShape::importanceColumn, importances[i % 6]);
        for (int k = 1; k <= shape.ratingRoleCount(); ++k)
            g.setText(row, shape.ratingColumn(k), rating(i * k + i + k));
        for (int j = 1; j <= shape.M(); ++j)
            g.setText(row, shape.technicalColumn(j), scores[(3 * i + j) % 7]);
    }
    for (int k = 1; k <= shape.ratingRoleCount(); ++k)
        for (int j = 1; j <= shape.M(); ++j)
            g.setText(shape.technicalRatingRow(k), shape.technicalColumn(j), rating(j * k + 2 * j));
    return doc;
}

// The window shows the document's summary beside the values computed from a file; comparing a
// document with its own saved file must give equal bars in every category.
TEST(Comparison, DocumentComparedWithItsOwnFileGivesItsSummary) {
    const DocumentShape shapes[] = {{3, 3, 1}, {5, 4, 0}, {15, 20, 0}, {15, 20, 1}, {7, 3, 1}};
    for (const DocumentShape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.N()) + "x" + std::to_string(shape.M()) +
                     " s=" + std::to_string(shape.s()));
        HouseDocument doc = ratedDocument(shape);
        const RecalcOutcome outcome = recalculate(doc, {false, {}});
        ASSERT_TRUE(outcome.completed);
        ASSERT_TRUE(outcome.rejections.empty());

        TempFolder folder;
        const std::string path = folder.file("self.kuv");
        ASSERT_TRUE(saveDocumentFile(doc, path).ok());
        const IniFile file = loadIniFile(path);
        ASSERT_EQ(comparisonShapeOf(file), shape);

        const ComparisonValues values = comparisonValuesOf(file, shape);
        for (size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(values.customer[slot], doc.summary.customer[slot]) << "customer " << slot;
            EXPECT_EQ(values.technical[slot], doc.summary.technical[slot]) << "technical " << slot;
        }
    }
}

// The worked example of the recalculation, as a file: the same percentages, B slots 0.
TEST(Comparison, ReferenceFileGivesTheWorkedExamplePercentages) {
    const IniFile file = loadIniFile(KUV_FIXTURES_DIR "/reference_3x3.kuv");
    const DocumentShape shape{3, 3, 1};
    ASSERT_EQ(comparisonShapeOf(file), shape);
    const ComparisonValues values = comparisonValuesOf(file, shape);
    const std::array<float, 4> customer{67.5f, 0, 52.5f, 80.0f};
    const std::array<float, 4> technical{52.8f, 0, 36.8f, 100.0f};
    for (size_t slot = 0; slot < 4; ++slot) {
        EXPECT_FLOAT_EQ(values.customer[slot], customer[slot]) << "customer " << slot;
        EXPECT_FLOAT_EQ(values.technical[slot], technical[slot]) << "technical " << slot;
    }
}

// Ratings and scores are cut to whole numbers, importances keep their fraction, texts without a
// number and missing keys count 0, blanks around a value are dropped.
constexpr std::string_view kRoughFile =
    "[Kuvalan(KUV)]\r\n"
    "CI1=4\r\nCI2=1.5\r\n"
    "CCA1=3.9\r\nCCA2=2\r\n"
    "CCB1=x5\r\nCCB2=5.5\r\n"
    "CS1=5\r\n"
    "CT1=  4 \r\nCT2=1e0\r\n"
    "C1T1=9.7\r\nC1T3=abc\r\nC2T2=3\r\nC3T3=1\r\n"
    "TCA1=5\r\nTCA2=2.9\r\n"
    "TCB1=1\r\nTCB2=1\r\nTCB3=1\r\n"
    "TS3=5\r\n"
    "IT1=5\r\nIT2=5\r\nIT3=5\r\n";

TEST(Comparison, ValuesAreReadAsTheFileHoldsThem) {
    struct Case {
        int singleCompetitor;
        std::array<float, 4> customer;
        std::array<float, 4> technical;
    };
    // impTotal 5.5; column totals 9, 3, 1 (13 in all). With one competitor the CCB and TCB keys
    // are not read, whatever they hold.
    const Case cases[] = {
        {0, {54.5f, 27.3f, 72.7f, 63.6f}, {78.5f, 20.0f, 7.7f, 100.0f}},
        {1, {54.5f, 0, 72.7f, 63.6f}, {78.5f, 0, 7.7f, 100.0f}},
    };
    const IniFile file = iniOf(kRoughFile);
    for (const Case& c : cases) {
        SCOPED_TRACE("s=" + std::to_string(c.singleCompetitor));
        const ComparisonValues values = comparisonValuesOf(file, {3, 3, c.singleCompetitor});
        for (size_t slot = 0; slot < 4; ++slot) {
            EXPECT_FLOAT_EQ(values.customer[slot], c.customer[slot]) << "customer " << slot;
            EXPECT_FLOAT_EQ(values.technical[slot], c.technical[slot]) << "technical " << slot;
        }
    }
}

TEST(Comparison, ZeroTotalsGiveZeroIndexes) {
    // No importance at all: every customer value 0, the technical side still counts.
    const ComparisonValues noImportance = comparisonValuesOf(
        iniOf("[Kuvalan(KUV)]\r\nCI1=\r\nCCA1=5\r\nCS1=4\r\nCT1=5\r\nC1T1=9\r\nTS1=5\r\n"),
        {3, 3, 1});
    EXPECT_EQ(noImportance.customer, (std::array<float, 4>{}));
    EXPECT_FLOAT_EQ(noImportance.technical[DocumentSummary::OwnCompany], 100.0f);

    // No relationship score at all: every technical value 0.
    const ComparisonValues noScore = comparisonValuesOf(
        iniOf("[Kuvalan(KUV)]\r\nCI1=5\r\nCS1=4\r\nTCA1=5\r\nTS1=5\r\nIT1=5\r\n"), {3, 3, 0});
    EXPECT_EQ(noScore.technical, (std::array<float, 4>{}));
    EXPECT_FLOAT_EQ(noScore.customer[DocumentSummary::OwnCompany], 80.0f);

    EXPECT_EQ(comparisonValuesOf(IniFile{}, {15, 20, 0}).customer, (std::array<float, 4>{}));
}

// An index exactly halfway between two thousandths rounds away from zero: 5 ÷ 5 ÷ 16 = 0.0625.
TEST(Comparison, IndexesRoundHalfAwayFromZero) {
    const ComparisonValues values =
        comparisonValuesOf(iniOf("[Kuvalan(KUV)]\r\nCI1=1\r\nCI2=15\r\nCS1=5\r\n"), {3, 3, 1});
    EXPECT_FLOAT_EQ(values.customer[DocumentSummary::OwnCompany], 6.3f);
}

TEST(Comparison, ShapeOfTheFile) {
    struct Case {
        std::string_view text;
        std::optional<DocumentShape> expected;  // {N, M, s}
    };
    const Case cases[] = {
        {"", DocumentShape{15, 20, 0}},
        {"[KUV6]\r\nQtyt=\r\nQtyc=\r\nQtyo=\r\n", DocumentShape{15, 20, 0}},
        {"[kuv6]\r\nQTYT=12.9\r\nqtyc=4\r\nQtyo=1\r\n", DocumentShape{4, 12, 1}},
        {"[KUV6]\r\nQtyt=abc\r\nQtyc=5\r\nQtyo=0.5\r\n", DocumentShape{5, 0, 0}},
        {"[KUV6]\r\nQtyt=5\r\nQtyc=5\r\nQtyo=2\r\n", std::nullopt},
        {"[KUV6]\r\nQtyt=5\r\nQtyc=5\r\nQtyo=-1\r\n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(comparisonShapeOf(iniOf(c.text)), c.expected) << c.text;
}

TEST(Comparison, MismatchMessage) {
    struct Case {
        DocumentShape file;
        DocumentShape document;
        bool english;
        std::string expected;
    };
    const Case cases[] = {
        {{15, 20, 0},
         {15, 15, 0},
         false,
         "文件不匹配，对比失败！\r\n\r\n客户需求数量（新/旧）：   15/15 [√]\r\n"
         "技术需求数量（新/旧）：   20/15 [×]\r\n竞争对手数量（新/旧）：   2/2 [√]"},
        {{15, 20, 0},
         {15, 15, 0},
         true,
         "Files mismatch, can not be compared!\r\n\r\nNo. of customer requirements (New/Old):   "
         "15/15 [√]\r\nNo. of technical requirements (New/Old):   20/15 [×]\r\n"
         "No. of competitors (New/Old):   2/2 [√]"},
        {{5, 6, 0},
         {5, 6, 1},
         true,
         "Files mismatch, can not be compared!\r\n\r\nNo. of customer requirements (New/Old):   "
         "5/5 [√]\r\nNo. of technical requirements (New/Old):   6/6 [√]\r\n"
         "No. of competitors (New/Old):   2/1 [×]"},
        {{3, 4, 1},
         {12, 4, 0},
         false,
         "文件不匹配，对比失败！\r\n\r\n客户需求数量（新/旧）：   3/12 [×]\r\n"
         "技术需求数量（新/旧）：   4/4 [√]\r\n竞争对手数量（新/旧）：   1/2 [×]"},
        {{7, 9, 1}, {7, 9, 1}, false, ""},
        {{7, 9, 1}, {7, 9, 1}, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(comparisonMismatchText(c.file, c.document, c.english), c.expected);
}

}  // namespace
}  // namespace kuv

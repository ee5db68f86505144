/*
 * Checks the comparison of a current document with another file, as JSON, as a text table and as
 * an exit status. rolesDocument builds a document whose roles have distinct percentages, fileOf
 * turns one into an in-memory IniFile, and compare recalculates the current document, sets it
 * beside the file and parses the report. "old" stands for the current document and "new" for the
 * other file. The tests then change one side at a time to see which half of the report follows.
 */
#include "cli/compare_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/io/document_file.h"
#include "core/matrix/matrix_layout.h"

namespace kuv::cli {
namespace {

using nlohmann::json;

// Every customer rates the roles 1, 2, 3, 4 and every technical requirement 5, 4, 3, 2 (one
// competitor: the first, third and fourth of these), so that each role has its own percentage:
// customer 20, 40, 60, 80 and technical 100, 80, 60, 40.
HouseDocument rolesDocument(const DocumentShape& shape) {
    HouseDocument doc;
    doc.shape = shape;
    doc.unitWidth = 18;
    buildMatrixLayout(doc, ScreenMetrics{}, LayoutContext{});
    std::vector<int> customerRatings{1, 2, 3, 4}, technicalRatings{5, 4, 3, 2};
    // A single competitor leaves no second role, so its value is dropped and the later ones move
    // up: customer ratings 1, 3, 4 and technical ratings 5, 3, 2. The k-th role then still finds
    // its rating at index k - 1.
    if (shape.s() == 1) {
        customerRatings.erase(customerRatings.begin() + 1);
        technicalRatings.erase(technicalRatings.begin() + 1);
    }
    for (int i = 1; i <= shape.N(); ++i) {
        const int row = shape.customerRow(i);
        // With the same importance throughout, a role's percentage depends on its rating alone:
        // for three customers rating 1, (1 + 1 + 1) × 2 ÷ 5 ÷ 6 = 0.2, so 20.
        doc.grid.setText(row, DocumentShape::importanceColumn, "2");
        // One score per row is enough: it gives the technical side a total other than zero,
        // without which its percentages would be 0.
        doc.grid.setText(row, shape.technicalColumn(1), "9");
        for (int k = 1; k <= shape.ratingRoleCount(); ++k)
            doc.grid.setText(row, shape.ratingColumn(k),
                             std::to_string(customerRatings[static_cast<size_t>(k - 1)]));
    }
    for (int k = 1; k <= shape.ratingRoleCount(); ++k)
        for (int j = 1; j <= shape.M(); ++j)
            doc.grid.setText(shape.technicalRatingRow(k), shape.technicalColumn(j),
                             std::to_string(technicalRatings[static_cast<size_t>(k - 1)]));
    return doc;
}

IniFile fileOf(const HouseDocument& doc) {
    IniFile file;
    writeDocument(doc, file);
    return file;
}

struct Compared {
    Comparison comparison;
    json report;
};

// The current document recalculated as the command does it, then set beside `other`.
Compared compare(HouseDocument& current, const IniFile& other, bool en = true) {
    // Recalculating comes first because the comparison takes the document together with its
    // outcome. It works on the caller's document, which is why `current` is not const.
    const RecalcOutcome outcome = recalculate(current, {false, {}});
    const std::optional<DocumentShape> otherShape = comparisonShapeOf(other);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing shape is
    // recorded as a failure and value_or lets the function run to its end.
    EXPECT_TRUE(otherShape);
    Comparison c =
        compareDocuments(current, outcome, other, otherShape.value_or(DocumentShape{}), en);
    // The report is made before `c` is moved into the result.
    json report = json::parse(compareReportJson(c, en));
    return {std::move(c), std::move(report)};
}

TEST(CompareReport, PercentagesKeepTheirOneDecimalWithoutFloatNoise) {
    struct Case {
        float percent;
        const char* text;
        bool whole;
    };
    // Widened to double, 57.1f is about 57.0999985, and dumping that would show the noise. Whole
    // percentages must become JSON integers, so 100 and not 100.0.
    const Case cases[] = {
        {57.1f, "57.1", false}, {52.8f, "52.8", false}, {67.5f, "67.5", false},
        {0.1f, "0.1", false},   {100.0f, "100", true},  {0.0f, "0", true},
        {80.0f, "80", true},    {99.9f, "99.9", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(percentText(c.percent), c.text);
        EXPECT_EQ(percentJson(c.percent).dump(), c.text);
        EXPECT_EQ(percentJson(c.percent).is_number_integer(), c.whole) << c.text;
    }
}

TEST(CompareReport, RolesInChartOrderWithEqualBarsForTheDocumentsOwnFile) {
    struct Case {
        DocumentShape shape;
        json customer;
        json technical;
    };
    // The second case has one competitor, so its lists hold three values: the place of competitor
    // B is left out, not filled with 0.
    const Case cases[] = {
        {{3, 3, 0}, {20, 40, 60, 80}, {100, 80, 60, 40}},
        {{4, 5, 1}, {20, 60, 80}, {100, 60, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("s=" + std::to_string(c.shape.s()));
        HouseDocument doc = rolesDocument(c.shape);
        const Compared compared = compare(doc, fileOf(rolesDocument(c.shape)));
        const json& report = compared.report;
        EXPECT_EQ(report.at("shape"), json({{"customers", c.shape.N()},
                                            {"technicals", c.shape.M()},
                                            {"competitors", c.shape.competitorCount()}}));
        for (const char* side : {"old", "new"}) {
            EXPECT_EQ(report.at(side).at("customerSatisfaction"), c.customer) << side;
            EXPECT_EQ(report.at(side).at("technicalEvaluation"), c.technical) << side;
        }
        EXPECT_TRUE(report.at("mismatch").is_null());
        EXPECT_TRUE(report.at("rejected").is_null());
        EXPECT_EQ(compareExitStatus(compared.comparison), 0);
    }
}

TEST(CompareReport, NewDataComeFromTheOtherFile) {
    HouseDocument other = rolesDocument({3, 3, 1});
    // Rating column 1 belongs to competitor A, so the first percentage alone moves, and on the
    // "new" side alone.
    other.grid.setText(other.shape.customerRow(1), other.shape.ratingColumn(1), "5");
    HouseDocument current = rolesDocument({3, 3, 1});
    const json report = compare(current, fileOf(other)).report;
    // Competitor A: (5 + 1 + 1) × 2 ÷ 5 ÷ 6 = 0.467.
    EXPECT_EQ(report.at("new").at("customerSatisfaction"), json({46.7, 60, 80}));
    EXPECT_EQ(report.at("old").at("customerSatisfaction"), json({20, 60, 80}));
}

TEST(CompareReport, TableNamesTheRolesAsTheWindowDoes) {
    HouseDocument doc = rolesDocument({3, 3, 0});
    // The name is set in the current document and not in the other file, yet it labels the row for
    // both columns.
    doc.headerCaptions[22] = "甲公司";  // competitor B and your company keep no name
    const Compared compared = compare(doc, fileOf(rolesDocument({3, 3, 0})), false);
    const std::string table = compareReportTable(compared.comparison, false);
    // The columns line up by display width, with a Chinese character counting as two: "贵公司" takes
    // 6 places and "竞争对手 B" takes 10, and in both rows the first number ends at place 20.
    const std::string expected =
        "客户需求：3，技术需求：3，竞争对手：2\n"
        "\n"
        "客户满意度对比 (%)\n"
        "              旧数据    新数据\n"
        "甲公司            20        20\n"
        "竞争对手 B        40        40\n"
        "贵公司            60        60\n"
        "客户目标          80        80\n"
        "\n"
        "技术评估对比 (%)\n"
        "              旧数据    新数据\n"
        "甲公司           100       100\n"
        "竞争对手 B        80        80\n"
        "贵公司            60        60\n"
        "改进目标          40        40\n";
    EXPECT_EQ(table, expected);
}

TEST(CompareReport, ShapeMismatchLeavesBothSidesNull) {
    HouseDocument doc = rolesDocument({3, 3, 1});
    // Qtyt counts the technical requirements and Qtyc the customer requirements; Qtyo=0 means two
    // competitors. Against a 3 by 3 document with one competitor, two of the three counts differ.
    const Compared compared =
        compare(doc, IniFile::parse("[KUV6]\r\nQtyt=20\r\nQtyc=3\r\nQtyo=0\r\n"));
    const json& report = compared.report;
    EXPECT_TRUE(report.at("old").is_null());
    EXPECT_TRUE(report.at("new").is_null());
    // Lines end in a bare \n here, while comparisonMismatchText itself joins them with \r\n.
    const std::string mismatch =
        "Files mismatch, can not be compared!\n\nNo. of customer requirements (New/Old):   3/3 "
        "[√]\n"
        "No. of technical requirements (New/Old):   20/3 [×]\n"
        "No. of competitors (New/Old):   2/1 [×]";
    EXPECT_EQ(report.at("mismatch"), mismatch);
    EXPECT_EQ(compareExitStatus(compared.comparison), 1);
    // On a mismatch the message takes the place of both tables, below the line with the current
    // document's counts.
    EXPECT_EQ(
        compareReportTable(compared.comparison, true),
        "Customer requirements: 3, technical requirements: 3, competitors: 1\n" + mismatch + "\n");
}

TEST(CompareReport, RefusedCurrentDocumentHasNoOldData) {
    HouseDocument doc = rolesDocument({3, 3, 1});
    // The file is taken before the cell is spoiled, so the new side keeps its valid numbers.
    const IniFile other = fileOf(doc);
    // A relationship cell does not accept 2. The refusal leaves the whole old side null, not just
    // the values that depend on this cell.
    doc.grid.setText(doc.shape.customerRow(2), doc.shape.technicalColumn(2), "2");
    const Compared compared = compare(doc, other);
    const json& report = compared.report;
    EXPECT_TRUE(report.at("old").is_null());
    EXPECT_EQ(report.at("new").at("customerSatisfaction"), json({20, 60, 80}));
    EXPECT_EQ(report.at("rejected").at("region"), "relationship");
    EXPECT_EQ(report.at("rejected").at("customer"), 2);
    EXPECT_EQ(report.at("rejected").at("technical"), 2);
    EXPECT_EQ(report.at("rejected").at("gridRow"), doc.shape.customerRow(2));
    EXPECT_EQ(report.at("rejected").at("gridColumn"), doc.shape.technicalColumn(2));
    EXPECT_EQ(compareExitStatus(compared.comparison), 1);
    // The refusal goes to standard error; the table stays for the numbers.
    const std::string table = compareReportTable(compared.comparison, true);
    EXPECT_EQ(table.find("Refused cell"), std::string::npos) << table;
    // A missing old value is shown as "-", so the row keeps its columns.
    EXPECT_NE(table.find("Your company           -        60\n"), std::string::npos) << table;
}

}  // namespace
}  // namespace kuv::cli

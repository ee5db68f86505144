/*
 * Checks how a recalculated house document becomes JSON, from single strings and cells up to the
 * full report. The document tests start from a small laid-out grid, write cell texts into it, run
 * recalculate and hand document and outcome to calcReportJson, because the report needs both.
 * Parsing the text back with nlohmann::json also proves that it is valid JSON, since parse throws
 * otherwise. The refusal tests separate a pass that stopped, which leaves the results null, from
 * one that completed and still carries a rejected cell.
 */
#include "cli/calc_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/matrix/matrix_layout.h"

namespace kuv::cli {
namespace {

// Three customer and three technical requirements; the third number, 1, means a single competitor,
// so there are three rated roles instead of four. The layout must be built before a test writes to
// the grid.
HouseDocument smallDocument() {
    HouseDocument doc;
    doc.shape = {3, 3, 1};
    doc.unitWidth = 18;
    buildMatrixLayout(doc, ScreenMetrics{}, LayoutContext{});
    return doc;
}

TEST(CalcReport, JsonStringsEscapeWhatJsonRequires) {
    EXPECT_EQ(jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(jsonString("1 - 最差\r\n5"), "\"1 - 最差\\r\\n5\"");
    // A control character without a short escape of its own takes the form with four hex digits.
    EXPECT_EQ(jsonString(std::string("\x01", 1)), "\"\\u0001\"");
}

TEST(CalcReport, JsonStringsKeepTextThatIsNoUtf8) {
    EXPECT_EQ(jsonString("a\xff"), "\"a\xef\xbf\xbd\"");  // U+FFFD instead of a failure
}

TEST(CalcReport, RefusalThatEndsThePassLeavesResultsNull) {
    HouseDocument doc = smallDocument();
    doc.grid.setText(7, 21, "2");
    const RecalcOutcome outcome = recalculate(doc, {false, ""});
    const std::string text = calcReportJson(doc, outcome, true);
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_TRUE(json.at("customers").is_null()) << text;
    EXPECT_TRUE(json.at("technicalEvaluation").is_null());
    const nlohmann::json& rejected = json.at("rejected");
    EXPECT_EQ(rejected.at("gridRow"), 7);
    EXPECT_EQ(rejected.at("gridColumn"), 21);
    EXPECT_TRUE(rejected.at("message").get<std::string>().starts_with("Please input the number: "))
        << text;
}

TEST(CalcReport, RefusedSalesPointIsReportedWithTheResults) {
    HouseDocument doc = smallDocument();
    // Row 8 belongs to customer requirement 2, as the report below says. Unlike the refusal in the
    // test above, this one lets the pass complete, so the results are present beside it.
    doc.grid.setText(8, doc.shape.salesPointColumn(), "2");
    const RecalcOutcome outcome = recalculate(doc, {false, "1.0"});
    ASSERT_TRUE(outcome.completed);
    const std::string text = calcReportJson(doc, outcome, false);
    const nlohmann::json json = nlohmann::json::parse(text);
    // No importance was entered, so the three roles (one competitor, your company, target) come
    // out as 0.0 and not as null.
    EXPECT_EQ(json.at("customerSatisfaction"), nlohmann::json::array({0.0, 0.0, 0.0})) << text;
    // Comparing the whole object also fails on an additional key, so a sales point refusal must
    // carry no technical number or role.
    EXPECT_EQ(json.at("rejected"),
              nlohmann::json({{"region", "salesPoint"},
                              {"customer", 2},
                              {"gridRow", 8},
                              {"gridColumn", doc.shape.salesPointColumn()},
                              {"message", "请输入数字：‘1’, ‘1.2’或‘1.5’"}}));
}

// Every kind of refused cell is named by the requirements and the rated role it belongs to.
TEST(CalcReport, RefusalsNameTheirRequirements) {
    // With 0 as the third number there are two competitors, so the rating roles run 1 competitor
    // A, 2 competitor B, 3 your company, 4 target.
    const DocumentShape sh{3, 3, 0};
    struct Case {
        const char* region;
        int row, column;
        int customer, technical, role;
        const char* placeEn;  // as the window's message and calc's line name it
        const char* placeZh;
    };
    // A 0 for customer, technical or role means that the cell has none: a direction cell, for
    // example, belongs to technical requirement 2 but to no customer and no role.
    const std::vector<Case> cases = {
        {"relationship", sh.customerRow(2), sh.technicalColumn(3), 2, 3, 0,
         "Customer requirement 2, technical requirement 3", "客户需求 2，技术需求 3"},
        {"importance", sh.customerRow(3), DocumentShape::importanceColumn, 3, 0, 0,
         "Customer requirement 3, importance", "客户需求 3，重要度"},
        {"salesPoint", sh.customerRow(1), sh.salesPointColumn(), 1, 0, 0,
         "Customer requirement 1, sales point", "客户需求 1，销售点"},
        {"customerRating", sh.customerRow(2), sh.ratingColumn(4), 2, 0, 4,
         "Customer requirement 2, rating of target", "客户需求 2，评分：目标"},
        {"customerRating", sh.customerRow(2), sh.ratingColumn(2), 2, 0, 2,
         "Customer requirement 2, rating of competitor B", "客户需求 2，评分：竞争对手 B"},
        {"direction", 0, sh.technicalColumn(2), 0, 2, 0,
         "Technical requirement 2, direction of improvement", "技术需求 2，改进方向"},
        {"technicalRating", sh.technicalRatingRow(3), sh.technicalColumn(1), 0, 1, 3,
         "Technical requirement 1, rating of your company", "技术需求 1，评分：贵公司"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placeEn);
        const RejectedCell cell = rejectedCell(sh, c.row, c.column);
        EXPECT_EQ(cell.region, c.region);
        EXPECT_EQ(cell.customer, c.customer);
        EXPECT_EQ(cell.technical, c.technical);
        EXPECT_EQ(cell.role, c.role);
        EXPECT_EQ(refusedCellPlace(sh, c.row, c.column, true), c.placeEn);
        EXPECT_EQ(refusedCellPlace(sh, c.row, c.column, false), c.placeZh);
    }
    EXPECT_EQ(rejectedCell(sh, 1, 0).region, "");  // a caption cell is no input
    EXPECT_EQ(refusedCellPlace(sh, 1, 0, true), "Cell 1/0");
}

// Results are numbers as the window shows them; names come with them.
TEST(CalcReport, ResultsAreNumbersWithTheirNames) {
    HouseDocument doc = smallDocument();
    doc.grid.setText(doc.shape.customerRow(1), 0, "Easy to carry");
    doc.grid.setText(doc.shape.customerRow(1), DocumentShape::importanceColumn, "5");
    const RecalcOutcome outcome = recalculate(doc, {false, ""});
    ASSERT_TRUE(outcome.completed);
    const nlohmann::json json = nlohmann::json::parse(calcReportJson(doc, outcome, true));
    const nlohmann::json& first = json.at("customers").at(0);
    EXPECT_EQ(first.at("name"), "Easy to carry");
    // nlohmann::json finds 5 and 5.0 equal, so the type needs its own check: the text "5" has to
    // arrive as a float here.
    EXPECT_TRUE(first.at("importance").is_number_float()) << first;
    EXPECT_EQ(first.at("importance"), 5.0);
    // Customer requirement 2 was given no importance, and an empty cell is reported as null, not
    // as 0.
    EXPECT_TRUE(json.at("customers").at(1).at("importance").is_null());
    EXPECT_EQ(json.at("ratedRoles").size(), 3u);
    EXPECT_EQ(json.at("ratedRoles").back(), "Target");
    EXPECT_EQ(json.at("technicals").size(), 3u);
    EXPECT_TRUE(json.at("technicals").at(0).contains("name"));
}

TEST(CalcReport, CellTextsBecomeNumbersOnlyWhenTheyArePlainDecimals) {
    // "3" becomes an integer while "5.0" stays a float. "1e3" and "inf", which the usual C number
    // parsers accept, must remain strings, as must a lone sign or point.
    const std::vector<std::pair<std::string, nlohmann::json>> cases = {
        {"", nullptr},      {"3", 3},           {"5.0", 5.0},     {"0.571", 0.571},
        {"-", "-"},         {"+", "+"},         {"1e3", "1e3"},   {"inf", "inf"},
        {"1.2.3", "1.2.3"}, {"3 dB", "3 dB"},   {"-2", -2},       {".", "."},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const nlohmann::json value = cellJson(text);
        EXPECT_EQ(value, expected);
        // Equality ignores the kind of number, so this line tells 5.0 from 5. It also requires a
        // signed integer for "3", because the expected value is built from an int.
        EXPECT_EQ(value.type(), expected.type());
    }
}

}  // namespace
}  // namespace kuv::cli

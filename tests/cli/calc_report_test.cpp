#include "cli/calc_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/matrix/matrix_layout.h"

namespace kuv::cli {
namespace {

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
    EXPECT_EQ(rejected.at("row"), 7);
    EXPECT_EQ(rejected.at("column"), 21);
    EXPECT_TRUE(rejected.at("message").get<std::string>().starts_with("Please input the number: "))
        << text;
}

TEST(CalcReport, RefusedSalesPointIsReportedWithTheResults) {
    HouseDocument doc = smallDocument();
    doc.grid.setText(8, doc.shape.salesPointColumn(), "2");
    const RecalcOutcome outcome = recalculate(doc, {false, "1.0"});
    ASSERT_TRUE(outcome.completed);
    const std::string text = calcReportJson(doc, outcome, false);
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json.at("customerSatisfaction"), nlohmann::json::array({"0.000", "0.000", "0.000"}))
        << text;
    EXPECT_EQ(json.at("rejected").at("row"), 8);
    EXPECT_EQ(json.at("rejected").at("column"), doc.shape.salesPointColumn());
}

}  // namespace
}  // namespace kuv::cli

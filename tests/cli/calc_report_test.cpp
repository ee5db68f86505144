#include <gtest/gtest.h>

#include "cli/calc_report.h"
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

TEST(CalcReport, RefusalThatEndsThePassLeavesResultsNull) {
    HouseDocument doc = smallDocument();
    doc.grid.setText(7, 21, "2");
    const RecalcOutcome outcome = recalculate(doc, {false, ""});
    const std::string json = calcReportJson(doc, outcome, true);
    EXPECT_NE(json.find("\"customers\": null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"technicalEvaluation\": null"), std::string::npos);
    EXPECT_NE(json.find("{\"row\": 7, \"column\": 21, \"message\": \"Please input the number: "),
              std::string::npos)
        << json;
}

TEST(CalcReport, RefusedSalesPointIsReportedWithTheResults) {
    HouseDocument doc = smallDocument();
    doc.grid.setText(8, doc.shape.salesPointColumn(), "2");
    const RecalcOutcome outcome = recalculate(doc, {false, "1.0"});
    ASSERT_TRUE(outcome.completed);
    const std::string json = calcReportJson(doc, outcome, false);
    EXPECT_NE(json.find("\"customerSatisfaction\": [\"0.000\", \"0.000\", \"0.000\"]"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"rejected\": {\"row\": 8, \"column\": " +
                        std::to_string(doc.shape.salesPointColumn())),
              std::string::npos);
}

}  // namespace
}  // namespace kuv::cli

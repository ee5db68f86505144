/*
 * Checks what the two index charts show, where they are placed and how large their fonts are. The
 * content test fills a few grid cells, writes the texts of a language and then reads the charts
 * back; the other two tests work on rectangles and font sizes.
 */
#include "core/calc/index_charts.h"

#include <gtest/gtest.h>

#include "core/calc/recalculation.h"
#include "empty_document.h"

namespace kuv {
namespace {

TEST(IndexCharts, OnePointPerRoleNamedAsTheGridNamesThem) {
    // The third number of the shape takes away a competitor: 0 gives four roles and 1 gives three.
    for (const int s : {0, 1}) {
        SCOPED_TRACE(s ? "one competitor" : "two competitors");
        HouseDocument doc = emptyDocument({3, 3, s});
        const DocumentShape& sh = doc.shape;
        doc.grid.setText(sh.technicalRatingRow(1), 0, "Acme");
        doc.grid.setText(sh.technicalRatingRow(sh.namedRoleCount()), 0, "Us");
        // The two indices lie in different directions: satisfaction has a column per role in one
        // row, evaluation a row per role in one column.
        doc.grid.setText(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(1), "0.571");
        doc.grid.setText(sh.technicalRatingRow(sh.ratingRoleCount()), sh.evaluationIndexColumn(),
                         "1.000");
        // Both languages run on the same document, so the names typed in must survive the
        // rewriting while the target captions change.
        for (const bool en : {false, true}) {
            writeFixedHeaderCaptions(doc, en);
            writeLanguageTexts(doc, en);
            const IndexCharts charts = indexChartContent(doc, en);
            const size_t roles = static_cast<size_t>(4 - s);
            ASSERT_EQ(charts.satisfaction.labels.size(), roles);
            ASSERT_EQ(charts.evaluation.values.size(), roles);
            EXPECT_EQ(charts.satisfaction.title, en ? "Customer satisfaction" : "客户满意度");
            EXPECT_EQ(charts.evaluation.title, en ? "Technical evaluation" : "技术评估");
            EXPECT_EQ(charts.satisfaction.labels.front(), "Acme");
            EXPECT_EQ(charts.satisfaction.labels[roles - 2], "Us");
            EXPECT_EQ(charts.satisfaction.labels.back(), en ? "Customer targets" : "客户目标");
            EXPECT_EQ(charts.evaluation.labels.back(), en ? "Design targets" : "改进目标");
            EXPECT_DOUBLE_EQ(charts.satisfaction.values.front(), 0.571);
            EXPECT_DOUBLE_EQ(charts.evaluation.values.back(), 1.0);
        }
    }
}

TEST(IndexCharts, DockedBesideTheRoofAndEnlargedAroundTheScreensMiddle) {
    HouseDocument doc = emptyDocument({15, 20, 0});
    doc.roofHeight = 161;  // an odd height loses its half pixel
    // The roof ends at 361 + 1080 = 1441, which is where the docked charts begin.
    const Rect roof{1 + 20 * 18, 0, 60 * 18, 161};
    const ChartPlacement docked = dockedCharts(doc, roof);
    EXPECT_EQ(docked.upper, (Rect{1441, 0, 104 * 18 - 1441, 80}));
    EXPECT_EQ(docked.lower, (Rect{1441, 80, 431, 80}));
    // The enlarged size matches 3.5 times the docked one: 80 becomes 280, and 431 becomes 1508.5,
    // cut to 1508. The charts meet at the middle of the screen, 540.
    const ChartPlacement big = enlargedCharts(docked, 1920, 1080);
    EXPECT_EQ(big.upper, (Rect{(1920 - 1508) / 2, 540 - 280, 1508, 280}));
    EXPECT_EQ(big.lower, (Rect{206, 540, 1508, 280}));
    EXPECT_EQ(descriptionBoxRect(docked), (Rect{1443, 2, 428, 157}));
}

TEST(IndexCharts, FontSizesFollowTheBaseSize) {
    const struct {
        int base, title, axis;
    } docked[] = {{7, 6, 5}, {8, 7, 6}, {9, 8, 6}, {11, 9, 8}, {13, 11, 9}, {25, 21, 18}};
    // The axis column fits 0.7 times the base: 9 gives 6.3 and so 6, 25 gives 17.5 and so 18.
    for (const auto& c : docked) {
        EXPECT_EQ(chartFonts(c.base, false).title, c.title) << c.base;
        EXPECT_EQ(chartFonts(c.base, false).axis, c.axis) << c.base;
    }
    EXPECT_EQ(chartFonts(8, true).title, 14);  // 14.4
    EXPECT_EQ(chartFonts(8, true).axis, 12);
    EXPECT_EQ(chartFonts(7, true).axis, 11);  // 10.5 rounds away from zero
}

}  // namespace
}  // namespace kuv

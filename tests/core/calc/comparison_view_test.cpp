/*
 * Pins down which role slots a comparison shows for a given choice of competitors, and where its
 * charts, columns and fonts go for a given window size, all from plain values without a document.
 */
#include "core/calc/comparison_view.h"

#include <gtest/gtest.h>

#include "core/matrix/document_summary.h"

namespace kuv {
namespace {

TEST(ComparisonView, RolesShownByTheTwoCompetitorBoxes) {
    using S = DocumentSummary;
    // Each row holds whether there is a second competitor, the state of the two boxes and the
    // expected slots; own company and target end every list, whatever the boxes say.
    const struct {
        bool two, a, b;
        std::vector<int> slots;
    } cases[] = {
        {true, true, true, {S::CompetitorA, S::CompetitorB, S::OwnCompany, S::Target}},
        {true, true, false, {S::CompetitorA, S::OwnCompany, S::Target}},
        {true, false, true, {S::CompetitorB, S::OwnCompany, S::Target}},
        {true, false, false, {S::OwnCompany, S::Target}},
        {false, true, true, {S::CompetitorA, S::OwnCompany, S::Target}},  // no B to show
        {false, false, false, {S::OwnCompany, S::Target}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(comparisonSlots(c.two, c.a, c.b), c.slots) << c.two << c.a << c.b;
}

TEST(ComparisonView, ResizeRuleAndItsFontSteps) {
    // The opening size has rectangles of its own: width 400 gives charts 390 wide, ten less, while
    // 640 below gives 625, fifteen less.
    const ComparisonLayout opened = comparisonLayout(400, 510);
    EXPECT_EQ(opened.satisfactionChart, (Rect{3, 83, 390, 200}));
    EXPECT_EQ(opened.evaluationChart, (Rect{2, 281, 390, 200}));

    const ComparisonLayout wide = comparisonLayout(640, 717);
    EXPECT_EQ(wide.fileLabelWidth, 500);
    EXPECT_EQ(wide.middleColumnLeft, 259);
    EXPECT_EQ(wide.rightColumnLeft, 508);
    EXPECT_EQ(wide.separatorWidth, 610);
    EXPECT_EQ(wide.satisfactionChart, (Rect{3, 83, 625, 301}));  // (717 - 515) / 2 + 200
    EXPECT_EQ(wide.evaluationChart, (Rect{2, 381, 625, 301}));

    // Never smaller than it opens.
    EXPECT_EQ(comparisonLayout(300, 400).width, 400);
    EXPECT_EQ(comparisonLayout(300, 400).height, 510);

    const struct {
        int width, title, axis;
    } fonts[] = {{401, 9, 8}, {499, 9, 8}, {500, 10, 9}, {600, 11, 10}, {700, 12, 11}, {1500, 12, 11}};
    // The title font steps up at 500, 600 and 700 and then stays at 12; the axis font is one
    // smaller throughout.
    for (const auto& f : fonts) {
        EXPECT_EQ(comparisonLayout(f.width, 510).titleFont, f.title) << f.width;
        EXPECT_EQ(comparisonLayout(f.width, 510).axisFont, f.axis) << f.width;
    }
}

}  // namespace
}  // namespace kuv

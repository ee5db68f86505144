/*
 * Checks the numbered lists of positive and negative correlations that correlationOverview builds
 * from a roof, and the headings that carry their counts. A test builds a document with roof(), may
 * set markers in it through paint(), and compares the complete text, line ends included. The flag
 * passed to correlationOverview switches the headings between Chinese and English but leaves the
 * lists as they are.
 */
#include "core/roof/correlation_overview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../calc/empty_document.h"
#include "core/matrix/layout_geometry.h"

namespace kuv {
namespace {

HouseDocument roof(int M, const std::vector<std::string>& names) {
    HouseDocument doc = emptyDocument({3, M, 0});
    // Names of technical requirements start at headerCaptions[2]; a short list leaves the other
    // captions as emptyDocument made them.
    for (size_t t = 0; t < names.size(); ++t) doc.headerCaptions[t + 2] = names[t];
    return doc;
}

void paint(HouseDocument& doc, int p, int q, Correlation c) {
    // markerIndex counts from 1 and the vector from 0, hence the - 1: with M = 3 the pair (1, 3)
    // is marker 3 and goes to markers[2].
    doc.markers[static_cast<size_t>(markerIndex(p, q, doc.shape.M()) - 1)] = c;
}

TEST(CorrelationOverview, ListsEachKindWithItsCount) {
    HouseDocument doc = roof(3, {"a", "b", "c"});
    paint(doc, 1, 2, Correlation::Positive);
    paint(doc, 2, 3, Correlation::Positive);
    paint(doc, 1, 3, Correlation::Negative);

    const CorrelationOverview zh = correlationOverview(doc, false);
    EXPECT_EQ(zh.positiveCount, 2);
    EXPECT_EQ(zh.negativeCount, 1);
    EXPECT_EQ(zh.positiveList, " 1) a * b\r\n 2) b * c\r\n");
    EXPECT_EQ(zh.negativeList, " 1) a * c\r\n");
    EXPECT_EQ(zh.positiveHeading, "正相关（2）");
    EXPECT_EQ(zh.negativeHeading, "负相关（1）");

    const CorrelationOverview en = correlationOverview(doc, true);
    EXPECT_EQ(en.positiveList, zh.positiveList);
    EXPECT_EQ(en.negativeList, zh.negativeList);
    EXPECT_EQ(en.positiveHeading, "Positive correlation (2)");
    EXPECT_EQ(en.negativeHeading, "Negative correlation (1)");
}

TEST(CorrelationOverview, FollowsTheRoofFromTheBottomLevelUp) {
    // Painted top first; the list still starts with the bottom level and ends at the apex.
    HouseDocument doc = roof(4, {"a", "b", "c", "d"});
    // With M = 4 these are markers 6, 4 and 3, so reading the markers in number order gives c * d,
    // a * c, a * d.
    paint(doc, 1, 4, Correlation::Positive);
    paint(doc, 1, 3, Correlation::Positive);
    paint(doc, 3, 4, Correlation::Positive);
    paint(doc, 2, 3, Correlation::Negative);

    const CorrelationOverview o = correlationOverview(doc, false);
    EXPECT_EQ(o.positiveList, " 1) c * d\r\n 2) a * c\r\n 3) a * d\r\n");
    EXPECT_EQ(o.negativeList, " 1) b * c\r\n");
    EXPECT_EQ(o.positiveHeading, "正相关（3）");
}

TEST(CorrelationOverview, EmptyRoofShowsZeroCounts) {
    const HouseDocument doc = roof(20, {});
    for (bool en : {false, true}) {
        const CorrelationOverview o = correlationOverview(doc, en);
        EXPECT_EQ(o.positiveCount, 0);
        EXPECT_EQ(o.negativeCount, 0);
        EXPECT_EQ(o.positiveList, "");
        EXPECT_EQ(o.negativeList, "");
        EXPECT_EQ(o.positiveHeading, en ? "Positive correlation (0)" : "正相关（0）");
        EXPECT_EQ(o.negativeHeading, en ? "Negative correlation (0)" : "负相关（0）");
    }
}

TEST(CorrelationOverview, UnnamedRequirementsLeaveBothSidesEmpty) {
    HouseDocument doc = roof(3, {});
    paint(doc, 1, 2, Correlation::Positive);
    paint(doc, 1, 3, Correlation::Negative);

    const CorrelationOverview o = correlationOverview(doc, false);
    // A correlation without names still takes its numbered line, so list and count agree.
    EXPECT_EQ(o.positiveList, " 1)  * \r\n");
    EXPECT_EQ(o.negativeList, " 1)  * \r\n");
}

}  // namespace
}  // namespace kuv

/*
 * Checks how the user paints correlations onto the roof of a house document. The three brushes are
 * flags in the document of which at most one is ticked, and painting writes one state into the
 * list of markers. The pointer shape depends on the ticked brush and the marker's state together,
 * and the tip text on the state and the two requirement names. Tests address markers by
 * requirement pair through the fixture, which converts the pair to a marker number.
 */
#include "core/roof/correlation_editing.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "../calc/empty_document.h"
#include "core/matrix/layout_geometry.h"

namespace kuv {
namespace {

// Four technical requirements: six markers, (1,2) (2,3) (3,4) on the bottom level, then (1,3)
// (2,4), then (1,4) at the top.
class RoofTest : public ::testing::Test {
protected:
    static constexpr int M = 4;
    // The test framework builds a new fixture for every test, so each one starts from its own
    // empty document and no paint or tick carries over.
    HouseDocument doc = emptyDocument({3, M, 0});

    int marker(int p, int q) const { return markerIndex(p, q, M); }

    void nameRequirements(const std::vector<std::string>& names) {
        // Requirement captions start at index 2 of the header captions: names[0] belongs to
        // requirement 1 and goes to index 2, names[3] to requirement 4 and index 5.
        for (size_t t = 0; t < names.size(); ++t) doc.headerCaptions[t + 2] = names[t];
    }
};

TEST_F(RoofTest, TickingABrushUnticksTheOtherTwo) {
    const std::array<Brush, 3> brushes = {Brush::Positive, Brush::Negative, Brush::Clear};
    for (Brush first : brushes) {
        // The pairs include a brush followed by itself, so ticking the brush that is already
        // ticked must keep it. The document is not reset between pairs, so each one also starts
        // from the tick the previous pair left.
        for (Brush second : brushes) {
            setBrush(doc, first, true);
            setBrush(doc, second, true);
            ASSERT_EQ(tickedBrush(doc), second);
            for (Brush b : brushes)
                EXPECT_EQ(doc.brushes[static_cast<size_t>(b)], b == second)
                    << "after " << static_cast<int>(first) << " then " << static_cast<int>(second);
        }
    }
}

TEST_F(RoofTest, UntickingTheBrushLeavesNone) {
    setBrush(doc, Brush::Negative, true);
    setBrush(doc, Brush::Negative, false);
    // With no flag set the result is an empty optional, so callers have to test it before using it
    // as a brush.
    EXPECT_EQ(tickedBrush(doc), std::nullopt);
    EXPECT_EQ(doc.brushes, (std::array<bool, 3>{false, false, false}));
}

TEST_F(RoofTest, EachClickReplacesTheMarkersCorrelation) {
    const int m = marker(2, 4);
    applyBrush(doc, m, Brush::Positive);
    EXPECT_EQ(markerState(doc, m), Correlation::Positive);
    applyBrush(doc, m, Brush::Negative);
    EXPECT_EQ(markerState(doc, m), Correlation::Negative);
    applyBrush(doc, m, Brush::Clear);
    EXPECT_EQ(markerState(doc, m), Correlation::None);
    // Clearing an unpainted marker is allowed and leaves it unpainted.
    applyBrush(doc, m, Brush::Clear);
    EXPECT_EQ(markerState(doc, m), Correlation::None);
}

TEST_F(RoofTest, PaintingTouchesOnlyTheClickedMarker) {
    applyBrush(doc, marker(1, 4), Brush::Negative);
    applyBrush(doc, marker(1, 2), Brush::Positive);
    // Listed in marker order: (1,2) is marker 1 and comes first, (1,4) is marker 6 and comes last.
    // Comparing the whole list shows that the four markers between them stayed empty.
    const std::vector<Correlation> expected = {Correlation::Positive, Correlation::None,
                                               Correlation::None,     Correlation::None,
                                               Correlation::None,     Correlation::Negative};
    EXPECT_EQ(doc.markers, expected);

    // Numbers outside the roof paint nothing.
    applyBrush(doc, 0, Brush::Positive);
    // The roof has markers 1 to 6, so 0 and 7 are the nearest numbers outside it. Reading them
    // below must also work and give no correlation.
    applyBrush(doc, 7, Brush::Positive);
    EXPECT_EQ(doc.markers, expected);
    EXPECT_EQ(markerState(doc, 0), Correlation::None);
    EXPECT_EQ(markerState(doc, 7), Correlation::None);
}

TEST_F(RoofTest, ClearCorrelationsEmptiesTheWholeRoof) {
    applyBrush(doc, marker(1, 2), Brush::Positive);
    applyBrush(doc, marker(3, 4), Brush::Negative);
    applyBrush(doc, marker(1, 4), Brush::Positive);
    clearCorrelations(doc);
    EXPECT_EQ(doc.markers, std::vector<Correlation>(6, Correlation::None));
}

TEST_F(RoofTest, PointerFollowsTheTickedBrush) {
    // These are markers 2 and 4. The remaining four stay empty and stand for the overNone column
    // of the table.
    const int positive = marker(2, 3);
    const int negative = marker(1, 3);
    applyBrush(doc, positive, Brush::Positive);
    applyBrush(doc, negative, Brush::Negative);

    struct Case {
        std::optional<Brush> brush;
        MarkerPointer overNone, overPositive, overNegative;
    };
    using P = MarkerPointer;
    const std::vector<Case> cases = {
        {std::nullopt, P::Normal, P::Normal, P::Normal},
        {Brush::Positive, P::Positive, P::Positive, P::Positive},
        {Brush::Negative, P::Negative, P::Negative, P::Negative},
        // The clear brush shows only where there is something to clear.
        {Brush::Clear, P::Normal, P::Clear, P::Clear},
    };
    for (const Case& c : cases) {
        // The document is shared by all rows, so each must first establish its own brush. Ticking
        // replaces the previous brush by itself, but the row without a brush has to ask which one
        // is ticked, as setBrush needs a brush to untick.
        if (c.brush) {
            setBrush(doc, *c.brush, true);
        } else if (const auto ticked = tickedBrush(doc)) {
            setBrush(doc, *ticked, false);
        }
        for (int m = 1; m <= 6; ++m) {
            const P expected = m == positive   ? c.overPositive
                               : m == negative ? c.overNegative
                                               : c.overNone;
            EXPECT_EQ(markerPointer(doc, m), expected)
                << "brush " << (c.brush ? static_cast<int>(*c.brush) : -1) << ", marker " << m;
        }
    }
}

TEST_F(RoofTest, TipNamesTheCorrelationAndBothRequirements) {
    nameRequirements({"Weight", "Noise", "Cost", "Power"});
    // (2,4): neither requirement is the first, and they are not neighbours.
    const int m = marker(2, 4);

    applyBrush(doc, m, Brush::Positive);
    // The tip has three parts joined by CR LF: the correlation in the chosen language, then the
    // lower-numbered requirement, then the higher one. The names themselves do not change with the
    // language.
    EXPECT_EQ(correlationTip(doc, m, false), "[正相关]\r\nNoise\r\nPower");
    EXPECT_EQ(correlationTip(doc, m, true), "[Positive correlation]\r\nNoise\r\nPower");

    applyBrush(doc, m, Brush::Negative);
    EXPECT_EQ(correlationTip(doc, m, false), "[负相关]\r\nNoise\r\nPower");
    EXPECT_EQ(correlationTip(doc, m, true), "[Negative correlation]\r\nNoise\r\nPower");

    applyBrush(doc, m, Brush::Clear);
    // Painting with the clear brush removes the whole tip, including the names, even though both
    // requirements still have theirs.
    EXPECT_EQ(correlationTip(doc, m, false), "");
    EXPECT_EQ(correlationTip(doc, m, true), "");
}

TEST_F(RoofTest, TipOfUnnamedRequirementsKeepsTheirEmptyLines) {
    const int m = marker(1, 4);
    applyBrush(doc, m, Brush::Negative);
    // Both line breaks remain although nothing stands between or after them, so the tip has the
    // same three lines as for named requirements.
    EXPECT_EQ(correlationTip(doc, m, false), "[负相关]\r\n\r\n");
}

}  // namespace
}  // namespace kuv

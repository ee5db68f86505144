/*
 * Checks how the strongest or weakest requirements of a house are coloured, on the customer side
 * and on the technical side. Each test builds a document whose mark cells and labels start in a
 * sentinel colour, calls markExtremes or clearMarks, and then compares colours. Three outcomes are
 * told apart: red for a mark, the plain colour for an unmarked requirement on a processed side,
 * and the sentinel for a side left alone. The expected marks follow one rule: named requirements
 * are ranked, the first three become the entries, and every requirement whose weight equals an
 * entry is marked.
 */
#include "core/calc/extreme_marking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "empty_document.h"

namespace kuv {
namespace {

constexpr Color kRed = 255;
// Differs from black so that the checks can tell weight cells, which fall back to this colour,
// from names and labels, which fall back to black.
constexpr Color kThemeText = rgb(0x20, 0x40, 0x60);
constexpr Color kUntouched = rgb(1, 2, 3);  // painted before the call, to see what it changes

// One requirement: its name (empty or not) and its computed weight as the grid shows it.
struct Requirement {
    // False leaves the name cell empty, which keeps the requirement out of the ranking but not out
    // of the comparison with the ranked entries.
    bool named;
    // Kept as text, so that a case can use both "0.0" and the "0" of a freshly laid out document.
    const char* weight;
};

// A document with the given customer weights and technical importances; every cell and label that
// a mark colours starts in kUntouched.
HouseDocument weightedDocument(const std::vector<Requirement>& customers,
                               const std::vector<Requirement>& technicals) {
    // The list lengths set the shape, so both sides need a list even when a test is about only one
    // of them.
    HouseDocument doc =
        emptyDocument({static_cast<int>(customers.size()), static_cast<int>(technicals.size()), 0});
    const DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    for (int i = 1; i <= sh.N(); ++i) {
        // The shape counts requirements from 1 and the list from 0: requirement 1 reads
        // customers[0].
        const Requirement& req = customers[static_cast<size_t>(i - 1)];
        const int r = sh.customerRow(i);
        g.setText(r, 0, req.named ? "Requirement " + std::to_string(i) : "");
        g.setText(r, sh.absoluteWeightColumn(), req.weight);
        for (int c : {0, sh.absoluteWeightColumn(), sh.relativeWeightColumn()})
            g.setTextColor({r, c, r, c}, kUntouched);
    }
    for (int j = 1; j <= sh.M(); ++j) {
        const Requirement& req = technicals[static_cast<size_t>(j - 1)];
        const int c = sh.technicalColumn(j);
        g.setText(1, c, req.named ? "Characteristic " + std::to_string(j) : "");
        g.setText(sh.absoluteImportanceRow(), c, req.weight);
        g.setTextColor({sh.absoluteImportanceRow(), c, sh.relativeImportanceRow(), c}, kUntouched);
    }
    // Label colours live in an array outside the grid, so painting cells does not reach them.
    doc.headerTextColors.fill(kUntouched);
    return doc;
}

// With neither a name nor a weight, such a side has no data, and markExtremes is expected to leave
// it alone.
std::vector<Requirement> unnamedZeros(int count) {
    return std::vector<Requirement>(static_cast<size_t>(count), Requirement{false, "0.0"});
}

std::vector<Requirement> namedWeights(const std::vector<const char*>& weights) {
    std::vector<Requirement> list;
    // Only the pointer is stored, so the text must outlive the list; the callers pass string
    // literals.
    for (const char* w : weights) list.push_back({true, w});
    return list;
}

// marked needs one entry per customer requirement, since it is indexed without a bounds check. An
// unmarked name must be black, but the two weight cells beside it must have the theme colour.
void expectCustomerColors(const HouseDocument& doc, const std::vector<bool>& marked) {
    const DocumentShape& sh = doc.shape;
    for (int i = 1; i <= sh.N(); ++i) {
        SCOPED_TRACE("customer requirement " + std::to_string(i));
        const bool m = marked[static_cast<size_t>(i - 1)];
        const int r = sh.customerRow(i);
        EXPECT_EQ(doc.grid.format(r, 0).textColor, m ? kRed : colors::black);
        EXPECT_EQ(doc.grid.format(r, sh.absoluteWeightColumn()).textColor, m ? kRed : kThemeText);
        EXPECT_EQ(doc.grid.format(r, sh.relativeWeightColumn()).textColor, m ? kRed : kThemeText);
    }
}

void expectTechnicalColors(const HouseDocument& doc, const std::vector<bool>& marked) {
    const DocumentShape& sh = doc.shape;
    for (int j = 1; j <= sh.M(); ++j) {
        SCOPED_TRACE("technical requirement " + std::to_string(j));
        const bool m = marked[static_cast<size_t>(j - 1)];
        const int c = sh.technicalColumn(j);
        EXPECT_EQ(doc.grid.format(sh.absoluteImportanceRow(), c).textColor, m ? kRed : kThemeText);
        EXPECT_EQ(doc.grid.format(sh.relativeImportanceRow(), c).textColor, m ? kRed : kThemeText);
        // The label of technical requirement j sits at j + 1, so requirement 1 uses entry 2.
        EXPECT_EQ(doc.headerTextColors[static_cast<size_t>(j + 1)], m ? kRed : colors::black);
    }
}

void expectCustomersUntouched(const HouseDocument& doc) {
    const DocumentShape& sh = doc.shape;
    for (int i = 1; i <= sh.N(); ++i)
        for (int c : {0, sh.absoluteWeightColumn(), sh.relativeWeightColumn()})
            EXPECT_EQ(doc.grid.format(sh.customerRow(i), c).textColor, kUntouched)
                << "customer requirement " << i << ", column " << c;
}

void expectTechnicalsUntouched(const HouseDocument& doc) {
    const DocumentShape& sh = doc.shape;
    for (int j = 1; j <= sh.M(); ++j) {
        for (int r : {sh.absoluteImportanceRow(), sh.relativeImportanceRow()})
            EXPECT_EQ(doc.grid.format(r, sh.technicalColumn(j)).textColor, kUntouched)
                << "technical requirement " << j << ", row " << r;
        EXPECT_EQ(doc.headerTextColors[static_cast<size_t>(j + 1)], kUntouched)
            << "label " << j + 1;
    }
}

TEST(MarkExtremes, CustomerRowsMatchingTheFirstThreeEntries) {
    struct Case {
        const char* name;
        MarkOrder order;
        std::vector<Requirement> customers;
        std::vector<bool> marked;
    };
    // In "four equal leaders" the entries are 9, 9 and 9, so the fourth 9.0 is marked too. In "a
    // tie for second place" they are 9, 8 and 8: the tie uses up the third entry and 7.0 stays
    // plain. In "bottom three with a tie" they are 2, 7 and 8, which marks both rows of 8.0.
    const std::vector<Case> cases = {
        {"four equal leaders",
         MarkOrder::Top,
         namedWeights({"9.0", "9.0", "9.0", "9.0", "5.0"}),
         {true, true, true, true, false}},
        {"a tie for second place",
         MarkOrder::Top,
         namedWeights({"9.0", "8.0", "8.0", "7.0"}),
         {true, true, true, false}},
        {"bottom three",
         MarkOrder::Bottom,
         namedWeights({"9.0", "8.0", "7.5", "7.0", "5.0"}),
         {false, false, true, true, true}},
        {"bottom three with a tie",
         MarkOrder::Bottom,
         namedWeights({"2.0", "9.0", "8.0", "8.0", "7.0"}),
         {true, false, true, true, true}},
        {"a row without text is not ranked",
         MarkOrder::Top,
         {{false, "9.0"}, {true, "8.0"}, {true, "7.0"}, {true, "6.0"}},
         {false, true, true, true}},
        {"a row without text is marked when it equals an entry",
         MarkOrder::Top,
         {{true, "9.0"}, {true, "8.0"}, {true, "7.0"}, {false, "8.0"}},
         {true, true, true, true}},
        {"empty rows of weight zero under the bottom three",
         MarkOrder::Bottom,
         {{true, "9.0"}, {true, "0.0"}, {true, "7.0"}, {true, "6.0"}, {false, "0.0"}},
         {false, true, true, true, true}},
        {"fewer than three ranked rows",
         MarkOrder::Top,
         {{true, "5.0"}, {true, "3.0"}, {false, "2.0"}},
         {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The technical side gets no data, so its sentinel colours show whether marking one side
        // spills over to the other.
        HouseDocument doc = weightedDocument(c.customers, unnamedZeros(3));
        const MarkedSides sides = markExtremes(doc, c.order, kThemeText);
        EXPECT_TRUE(sides.customer);
        EXPECT_FALSE(sides.technical);
        expectCustomerColors(doc, c.marked);
        expectTechnicalsUntouched(doc);
    }
}

TEST(MarkExtremes, TechnicalRequirementsAndTheirLabels) {
    struct Case {
        const char* name;
        MarkOrder order;
        std::vector<Requirement> technicals;
        std::vector<bool> marked;
    };
    // For 27, 48, 15, 27 the top entries are 48, 27 and 27, which leaves out 15; the bottom
    // entries are 15, 27 and 27, which leaves out 48. An unnamed 48.0 is marked only if a named
    // requirement brings 48 into the entries, as in the last case.
    const std::vector<Case> cases = {
        {"top three with a tie",
         MarkOrder::Top,
         namedWeights({"27.0", "48.0", "15.0", "27.0"}),
         {true, true, false, true}},
        {"bottom three with a tie",
         MarkOrder::Bottom,
         namedWeights({"27.0", "48.0", "15.0", "27.0"}),
         {true, false, true, true}},
        {"a requirement without a name is not ranked",
         MarkOrder::Top,
         {{false, "48.0"}, {true, "27.0"}, {true, "15.0"}, {true, "9.0"}},
         {false, true, true, true}},
        {"a requirement without a name is marked when it equals an entry",
         MarkOrder::Top,
         {{false, "48.0"}, {true, "27.0"}, {true, "15.0"}, {true, "48.0"}, {true, "3.0"}},
         {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseDocument doc = weightedDocument(unnamedZeros(3), c.technicals);
        const MarkedSides sides = markExtremes(doc, c.order, kThemeText);
        EXPECT_FALSE(sides.customer);
        EXPECT_TRUE(sides.technical);
        expectTechnicalColors(doc, c.marked);
        expectCustomersUntouched(doc);
    }
}

TEST(MarkExtremes, NoDataOnEitherSideChangesNothing) {
    struct Case {
        const char* name;
        std::vector<Requirement> customers, technicals;
    };
    // A side counts as having data only through a named requirement with a weight other than zero;
    // the last case has weights of 5.0 and 9.0, but both belong to unnamed requirements.
    const std::vector<Case> cases = {
        {"all zero", namedWeights({"0.0", "0.0", "0.0"}), namedWeights({"0.0", "0.0", "0.0"})},
        {"as laid out", namedWeights({"0", "0", "0"}), namedWeights({"0", "0", "0"})},
        {"values only where the name is empty",
         {{false, "5.0"}, {true, "0.0"}, {true, "0.0"}},
         {{true, "0.0"}, {false, "9.0"}, {true, "0.0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bottom matters here as well, because zeros would otherwise rank as the weakest entries
        // and turn red.
        for (MarkOrder order : {MarkOrder::Top, MarkOrder::Bottom}) {
            HouseDocument doc = weightedDocument(c.customers, c.technicals);
            const MarkedSides sides = markExtremes(doc, order, kThemeText);
            EXPECT_FALSE(sides.customer);
            EXPECT_FALSE(sides.technical);
            expectCustomersUntouched(doc);
            expectTechnicalsUntouched(doc);
        }
    }
}

// Each side is ranked by itself: customer weight 4.0 is below all the technical ones, yet it stays
// plain as the largest of its own side.
TEST(MarkExtremes, BothSidesTogether) {
    HouseDocument doc = weightedDocument(namedWeights({"1.0", "4.0", "2.0", "3.0"}),
                                         namedWeights({"10.0", "30.0", "20.0", "40.0"}));
    const MarkedSides sides = markExtremes(doc, MarkOrder::Bottom, kThemeText);
    EXPECT_TRUE(sides.customer);
    EXPECT_TRUE(sides.technical);
    expectCustomerColors(doc, {true, false, true, true});
    expectTechnicalColors(doc, {true, true, true, false});
}

TEST(ClearMarks, ResetsEveryMarkWhateverTheShape) {
    HouseDocument doc = weightedDocument(namedWeights({"9.0", "8.0", "7.0"}),
                                         namedWeights({"30.0", "20.0", "10.0"}));
    const DocumentShape& sh = doc.shape;
    for (int i = 1; i <= sh.N(); ++i) {
        const int r = sh.customerRow(i);
        doc.grid.setTextColor({r, 0, r, sh.columnCount() - 1}, kRed);
    }
    // The right edge is a fixed column 28, not one taken from the shape.
    doc.grid.setTextColor({sh.absoluteImportanceRow(), 0, sh.relativeImportanceRow(), 28}, kRed);
    doc.headerTextColors.fill(kRed);

    // No markExtremes call comes first: the red is painted by hand over whole rows and all labels,
    // so clearing cannot depend on which requirements had been ranked.
    clearMarks(doc, kThemeText);

    expectCustomerColors(doc, {false, false, false});
    expectTechnicalColors(doc, {false, false, false});
    // Labels of technical requirements the shape does not have are reset as well.
    for (int label = 2; label <= 21; ++label)
        EXPECT_EQ(doc.headerTextColors[static_cast<size_t>(label)], colors::black)
            << "label " << label;
}

}  // namespace
}  // namespace kuv

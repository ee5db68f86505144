/*
 * Compares the phrases that spokenCell() gives for matrix cells and spokenMarker() for roof
 * markers with expected English and Chinese texts. Both tests start from the same small house, in
 * which some names and values are left blank so that the fallback wordings are reached too. Nearly
 * all positions come from the document's shape instead of fixed numbers, so the tables say which
 * requirement or role is meant. Positions that do not exist are expected to give an empty string.
 */
#include "core/matrix/spoken_cells.h"

#include <gtest/gtest.h>

#include <string>

#include "../calc/empty_document.h"
#include "core/matrix/header_labels.h"
#include "core/matrix/layout_geometry.h"

namespace kuv {
namespace {

// Three customer and three technical requirements, one competitor; the second customer and the
// third technical requirement have no name.
HouseDocument spokenHouse() {
    HouseDocument doc = emptyDocument({3, 3, 1});
    const DocumentShape& sh = doc.shape;
    doc.grid.setText(sh.customerRow(1), 0, "Easy to carry");
    // The CR LF pair has to come out as one blank, not two: "Quiet at night".
    doc.grid.setText(sh.customerRow(3), 0, "Quiet\r\nat night");
    // Header labels have a numbering of their own: 2 and 3 name the first two technical
    // requirements, 22 the competitor.
    renameHeaderLabel(doc, 2, "Weight");
    renameHeaderLabel(doc, 3, "Battery");
    renameHeaderLabel(doc, 22, "Rival");
    // The values 9, 3 and 1 are spoken as strong, moderate and weak. The second customer
    // requirement gets none, so its cells show how blanks are read.
    doc.grid.setText(sh.customerRow(1), sh.technicalColumn(1), "9");
    doc.grid.setText(sh.customerRow(1), sh.technicalColumn(2), "3");
    doc.grid.setText(sh.customerRow(3), sh.technicalColumn(3), "1");
    doc.grid.setText(sh.customerRow(1), DocumentShape::importanceColumn, "5.0");
    doc.grid.setText(sh.customerRow(1), sh.ratingColumn(1), "4");
    doc.grid.setText(sh.customerRow(1), sh.improvementRatioColumn(), "1.333");
    doc.grid.setText(sh.absoluteImportanceRow(), sh.technicalColumn(1), "45.0");
    doc.grid.setText(sh.technicalRatingRow(1), sh.technicalColumn(2), "2");
    // The last rated role's row is spoken as the design targets, not as a competitor.
    doc.grid.setText(sh.technicalRatingRow(sh.ratingRoleCount()), sh.technicalColumn(1), "5");
    // The row's name depends on the column: a technical column here says "Absolute weights", a
    // satisfaction index column "Customer satisfaction".
    doc.grid.setText(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(2), "0.675");
    return doc;
}

TEST(SpokenCells, EachCellSaysItsRowItsColumnAndItsValueInBothLanguages) {
    const HouseDocument doc = spokenHouse();
    const DocumentShape& sh = doc.shape;
    struct Case {
        int row, column;
        const char* en;
        const char* zh;
    };
    // A blank relationship is spoken as "none" but a blank rating as "empty". In Chinese the names
    // stay as entered, while the punctuation is full-width.
    const Case cases[] = {
        {sh.customerRow(1), sh.technicalColumn(1), "Easy to carry, Weight: strong (9)",
         "Easy to carry，Weight：强（9）"},
        {sh.customerRow(1), sh.technicalColumn(2), "Easy to carry, Battery: moderate (3)",
         "Easy to carry，Battery：中（3）"},
        // Unnamed requirements go by their numbers; a name's line break is a blank.
        {sh.customerRow(3), sh.technicalColumn(3), "Quiet at night, T. requirement 3: weak (1)",
         "Quiet at night，技术需求 3：弱（1）"},
        {sh.customerRow(2), sh.technicalColumn(1), "Customer requirement 2, Weight: none",
         "客户需求 2，Weight：无"},
        {sh.customerRow(1), DocumentShape::importanceColumn, "Easy to carry, Importance: 5.0",
         "Easy to carry，重要度：5.0"},
        {sh.customerRow(1), sh.ratingColumn(1), "Easy to carry, Rival: 4", "Easy to carry，Rival：4"},
        {sh.customerRow(2), sh.ratingColumn(1), "Customer requirement 2, Rival: empty",
         "客户需求 2，Rival：空"},
        {sh.customerRow(1), sh.improvementRatioColumn(), "Easy to carry, Improvement ratio: 1.333",
         "Easy to carry，改进率：1.333"},
        {sh.absoluteImportanceRow(), sh.technicalColumn(1), "Absolute weights, Weight: 45.0",
         "绝对权重，Weight：45.0"},
        {sh.technicalRatingRow(1), sh.technicalColumn(2), "Rival, Battery: 2", "Rival，Battery：2"},
        {sh.technicalRatingRow(sh.ratingRoleCount()), sh.technicalColumn(1),
         "Design targets, Weight: 5", "改进目标，Weight：5"},
        {sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(2),
         "Customer satisfaction, Rated role 2: 0.675", "客户满意度，评价对象 2：0.675"},
        // A name cell is its name.
        {sh.customerRow(1), 0, "Easy to carry", "Easy to carry"},
    };
    for (const Case& c : cases) {
        // The last argument picks the language: true for English, false for Chinese.
        EXPECT_EQ(spokenCell(doc, c.row, c.column, true), c.en) << c.row << "," << c.column;
        EXPECT_EQ(spokenCell(doc, c.row, c.column, false), c.zh) << c.row << "," << c.column;
    }
    // A row far beyond the grid is answered with an empty string, not an error.
    EXPECT_EQ(spokenCell(doc, 999, 0, true), "");
}

TEST(SpokenCells, ARoofMarkerSaysItsPairAndItsCorrelation) {
    HouseDocument doc = spokenHouse();
    const int weightToThird = markerIndex(1, 3, doc.shape.M());
    // Marker numbers start at 1 and the vector at 0, hence the subtraction.
    doc.markers[static_cast<std::size_t>(weightToThird - 1)] = Correlation::Positive;
    EXPECT_EQ(spokenMarker(doc, weightToThird, true), "Weight – T. requirement 3: positive");
    EXPECT_EQ(spokenMarker(doc, weightToThird, false), "Weight – 技术需求 3：正相关");
    const int weightToBattery = markerIndex(1, 2, doc.shape.M());
    // Read before it is set, so this is the wording for a pair without a correlation.
    EXPECT_EQ(spokenMarker(doc, weightToBattery, true), "Weight – Battery: none");
    doc.markers[static_cast<std::size_t>(weightToBattery - 1)] = Correlation::Negative;
    EXPECT_EQ(spokenMarker(doc, weightToBattery, false), "Weight – Battery：负相关");
    // Valid numbers run from 1 to markerCount(); these two calls try the nearest number on either
    // side.
    EXPECT_EQ(spokenMarker(doc, 0, true), "");
    EXPECT_EQ(spokenMarker(doc, doc.shape.markerCount() + 1, true), "");
}

}  // namespace
}  // namespace kuv

/*
 * Supplies the two index charts with their content, their rectangles and their font sizes, without
 * drawing anything. The content is read from grid texts and header captions, so it is only as
 * current as the last recalculation. The docked rectangles come first; both the enlarged charts
 * and the description box are derived from them.
 */
#include "core/calc/index_charts.h"

#include "core/base/number_text.h"
#include "core/presentation/font_sizes.h"

namespace kuv {

IndexCharts indexChartContent(const HouseDocument& doc, bool isEnglish) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;
    const int roles = sh.ratingRoleCount();
    IndexCharts charts;
    charts.satisfaction.title = g.text(sh.N() + 8, sh.B());
    charts.evaluation.title =
        doc.headerCaptions[30] + (isEnglish ? " " : "") + doc.headerCaptions[31];
    for (int k = 1; k <= roles; ++k) {
        // The roles carry their names in the technical rating rows; the customers' target is
        // named by its column's caption.
        const std::string& name = g.text(sh.technicalRatingRow(k), 0);
        charts.satisfaction.labels.push_back(k == roles ? doc.headerCaptions[25] : name);
        // The satisfaction indexes lie side by side in one row, the evaluation indexes one below
        // the other in one column, so k picks a column here and a row below.
        charts.satisfaction.values.push_back(
            leadingNumber(g.text(sh.absoluteImportanceRow(), sh.satisfactionIndexColumn(k))));
        charts.evaluation.labels.push_back(name);
        charts.evaluation.values.push_back(
            leadingNumber(g.text(sh.technicalRatingRow(k), sh.evaluationIndexColumn())));
    }
    return charts;
}

ChartPlacement dockedCharts(const HouseDocument& doc, const Rect& roof) {
    const int left = roof.x + roof.width;
    const int width = doc.unitWidth * doc.shape.columnCount() - roof.x - roof.width;
    // Both charts get the same whole number of pixels: a roof height of 301 gives 150 each.
    const int height = doc.roofHeight / 2;
    return {{left, 0, width, height}, {left, height, width, height}};
}

ChartPlacement enlargedCharts(const ChartPlacement& docked, int screenWidth, int screenHeight) {
    // Docked charts of 200 × 100 become 700 × 350; on a 1920 × 1080 screen they start at x 610,
    // the upper at y 190 and the lower at 540.
    const int width = trunc(docked.upper.width * 3.5);
    const int height = trunc(docked.upper.height * 3.5);
    const int left = trunc((screenWidth - width) / 2.0);
    const int middle = trunc(screenHeight / 2.0);
    return {{left, middle - height, width, height}, {left, middle, width, height}};
}

Rect descriptionBoxRect(const ChartPlacement& docked) {
    return {docked.upper.x + 2, docked.upper.y + 2, docked.upper.width - 3,
            docked.upper.height + docked.lower.height - 3};
}

// A font size of 20 gives 36 and 30 enlarged, 17 and 14 docked.
ChartFonts chartFonts(int fontSize, bool enlarged) {
    return enlarged ? ChartFonts{roundHalfAway(1.8 * fontSize), roundHalfAway(1.5 * fontSize)}
                    : ChartFonts{roundHalfAway(0.85 * fontSize), roundHalfAway(0.7 * fontSize)};
}

}  // namespace kuv

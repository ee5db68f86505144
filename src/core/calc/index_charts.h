#pragma once

#include <string>
#include <vector>

#include "core/matrix/house_document.h"
#include "core/matrix/layout_geometry.h"

namespace kuv {

// What one of the two index charts beside the roof shows: a title and one point per rating role.
struct IndexChartContent {
    std::string title;
    std::vector<std::string> labels;
    std::vector<double> values;  // the index texts of the grid, read back as numbers
};

struct IndexCharts {
    IndexChartContent satisfaction;  // upper: customer satisfaction by role
    IndexChartContent evaluation;    // lower: technical evaluation by role
};

// The charts' content, read from the grid and the header captions as the last recalculation left
// them: the roles' names from the technical rating rows, the targets' captions, the indexes.
IndexCharts indexChartContent(const HouseDocument& doc, bool isEnglish);

struct ChartPlacement {
    Rect upper;
    Rect lower;
};

// Beside the roof, the two charts share its height and take the width that is left of the grid.
ChartPlacement dockedCharts(const HouseDocument& doc, const Rect& roof);
// Enlarged three and a half times, centred on the screen and meeting at its middle line.
ChartPlacement enlargedCharts(const ChartPlacement& docked, int screenWidth, int screenHeight);
// The project description box over the two docked charts.
Rect descriptionBoxRect(const ChartPlacement& docked);

struct ChartFonts {
    int title = 0;
    int axis = 0;
};
ChartFonts chartFonts(int fontSize, bool enlarged);

}  // namespace kuv

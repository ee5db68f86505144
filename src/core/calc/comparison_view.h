#pragma once

#include <vector>

#include "core/matrix/layout_geometry.h"

namespace kuv {

// Which roles (DocumentSummary slots) the comparison charts show, left to right: competitor A
// and competitor B as their boxes allow (B only with two competitors), then your company and
// the target.
std::vector<int> comparisonSlots(bool twoCompetitors, bool showCompetitorA, bool showCompetitorB);

// Where the comparison window's controls go for a window of `width` × `height` (never below
// 400 × 510), and the charts' font sizes, which grow with the width.
struct ComparisonLayout {
    int width = 400;
    int height = 510;
    int fileLabelWidth = 0;
    int middleColumnLeft = 0;  // check boxes 2 and 5
    int rightColumnLeft = 0;   // check boxes 3 and 6
    int separatorWidth = 0;
    Rect satisfactionChart;
    Rect evaluationChart;
    int titleFont = 9;
    int axisFont = 8;  // axis and legend
};
ComparisonLayout comparisonLayout(int width, int height);

}  // namespace kuv

/*
 * Works out which bars the comparison charts show and where the window's controls and charts sit,
 * as plain numbers that depend on the arguments alone.
 */
#include "core/calc/comparison_view.h"

#include <algorithm>

#include "core/matrix/document_summary.h"

namespace kuv {

std::vector<int> comparisonSlots(bool twoCompetitors, bool showA, bool showB) {
    std::vector<int> roles;
    if (showA) roles.push_back(DocumentSummary::CompetitorA);
    if (twoCompetitors && showB) roles.push_back(DocumentSummary::CompetitorB);
    roles.push_back(DocumentSummary::OwnCompany);
    roles.push_back(DocumentSummary::Target);
    return roles;
}

ComparisonLayout comparisonLayout(int width, int height) {
    ComparisonLayout l;
    l.width = std::max(width, 400);
    l.height = std::max(height, 510);
    const int w = l.width, h = l.height;
    l.fileLabelWidth = w - 140;
    l.middleColumnLeft = trunc((w - 400) / 2.0) + 139;
    l.rightColumnLeft = w - 132;
    l.separatorWidth = w - 30;
    // Each chart takes half of the height beyond 515 on top of its 200: a window height of 715
    // gives 300, so the lower chart starts at 380.
    const int chartHeight = trunc((h - 515) / 2.0) + 200;
    l.satisfactionChart = {3, 83, w - 15, chartHeight};
    l.evaluationChart = {2, chartHeight + 80, w - 15, chartHeight};
    if (w == 400 && h == 510) {
        // The window as it opens, before any resize: its charts a little wider than the rule's.
        l.satisfactionChart = {3, 83, 390, 200};
        l.evaluationChart = {2, 281, 390, 200};
    }
    const struct {
        int from, title, axis;
    } steps[] = {{700, 12, 11}, {600, 11, 10}, {500, 10, 9}};
    // Widest step first, so the first match is the largest that fits: a width of 650 takes 11 and
    // 10. Below 500 nothing matches and the struct's defaults 9 and 8 stay.
    for (const auto& step : steps) {
        if (w >= step.from) {
            l.titleFont = step.title;
            l.axisFont = step.axis;
            break;
        }
    }
    return l;
}

}  // namespace kuv

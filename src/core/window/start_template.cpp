#include "core/window/start_template.h"

#include <algorithm>
#include <cmath>

#include "core/presentation/start_texts.h"

namespace kuv {

namespace {
constexpr double kTolerance = 1e-7;
}

int dialogMaxRowHeight(int clientHeight, int roofHeight, int customerCount, bool singleCompetitor) {
    const int rows = customerCount + (singleCompetitor ? 12 : 13);
    return static_cast<int>(
        std::floor(static_cast<double>(clientHeight - roofHeight) / static_cast<double>(rows)));
}

int middleRowHeight(int maxRowHeight) {
    return static_cast<int>(std::floor((maxRowHeight + templateRowHeightMin) / 2.0));
}

int wrapRoofHeight(double value) {
    if (value > templateRoofHeightMax + kTolerance) return templateRoofHeightMin;
    if (value < templateRoofHeightMin - kTolerance) return templateRoofHeightMax;
    // Within the tolerance of a bound counts as that bound.
    return std::clamp(static_cast<int>(value), templateRoofHeightMin, templateRoofHeightMax);
}

std::optional<int> typedRoofHeight(int value) {
    if (value < templateRoofHeightMin) return std::nullopt;
    return wrapRoofHeight(value);
}

int wrapRowHeight(int value, int maxRowHeight) {
    if (value > maxRowHeight) return templateRowHeightMin;
    if (value < templateRowHeightMin) return maxRowHeight;
    return value;
}

std::string rowHeightCaption(int maxRowHeight, bool isEnglish) {
    return std::string(texts::startRowHeightBefore.pick(isEnglish)) + std::to_string(maxRowHeight) +
           std::string(texts::startRowHeightAfter.pick(isEnglish));
}

std::string sizesCaption(int roofHeight, int rowHeight, bool isEnglish) {
    return std::string(texts::startCurrentRoof.pick(isEnglish)) + std::to_string(roofHeight) +
           std::string(texts::startCurrentRow.pick(isEnglish)) + std::to_string(rowHeight);
}

}  // namespace kuv

/*
 * Works out the bounds, the wrapping and the captions of the start dialog's roof and row heights.
 * The roof height feeds dialogMaxRowHeight, whose result is the upper bound that middleRowHeight,
 * wrapRowHeight and rowHeightCaption take. The functions keep no state.
 */
#include "core/window/start_template.h"

#include <algorithm>
#include <cmath>

#include "core/base/number_text.h"
#include "core/presentation/start_texts.h"

namespace kuv {

int dialogMaxRowHeight(const ScreenMetrics& metrics, int roofHeight, int customerCount,
                       bool singleCompetitor) {
    return fittingRowHeight(metrics, roofHeight,
                            {customerCount, defaultTemplateShape.M(), singleCompetitor ? 1 : 0});
}

// With a maximum of 30 and the minimum of 15, the middle 22.5 is rounded down to 22.
int middleRowHeight(int maxRowHeight) {
    return static_cast<int>(std::floor((maxRowHeight + minRowHeight) / 2.0));
}

// The cast drops the fraction, so 180.7 gives 180; a value within the tolerance below 100 is cut
// to 99, which the clamp lifts back to 100.
int wrapRoofHeight(double value) {
    if (value > maxRoofHeight + numberTolerance) return minRoofHeight;
    if (value < minRoofHeight - numberTolerance) return maxRoofHeight;
    // Within the tolerance of a bound counts as that bound.
    return std::clamp(static_cast<int>(value), minRoofHeight, maxRoofHeight);
}

std::optional<int> typedRoofHeight(int value) {
    if (value < minRoofHeight) return std::nullopt;
    return wrapRoofHeight(value);
}

int wrapRowHeight(int value, int maxRowHeight) {
    if (value > maxRowHeight) return minRowHeight;
    if (value < minRowHeight) return maxRowHeight;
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

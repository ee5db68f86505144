#pragma once

#include <optional>
#include <string_view>

#include "core/matrix/house_document.h"
#include "core/matrix/layout_geometry.h"

namespace kuv {

inline constexpr int minRoofHeight = 100;
inline constexpr int maxRoofHeight = 250;
inline constexpr int roofHeightStep = 10;
inline constexpr int minRowHeight = 15;

// The largest row height the custom command offers: what the client area below the roof gives
// each grid row.
int fittingRowHeight(int clientHeight, int roofHeight, const DocumentShape& shape);

// `value` moved by `step`, or nothing when that would go below min or above max.
std::optional<int> steppedHeight(int value, int step, int min, int max);

// The height a typed text asks for: the number it starts with (0 when it starts with none),
// truncated toward zero, or nothing when that number lies outside min..max.
std::optional<int> typedHeight(std::string_view text, int min, int max);

// Gives the document new roof and row heights: every grid row takes the row height and the
// largest row height is recomputed for the grid area the roof leaves. The content is untouched.
void applyHeights(HouseDocument& doc, const ScreenMetrics& metrics, int roofHeight, int rowHeight);

}  // namespace kuv

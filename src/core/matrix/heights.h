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

// The largest row height offered anywhere (start dialog, Edit menu): what the grid's area below
// the roof (status band and margins left out, as the grid is laid out) gives each grid row, and
// never less than the smallest row height.
int fittingRowHeight(const ScreenMetrics& metrics, int roofHeight, const DocumentShape& shape);

// Brings a document's heights within what this screen can show: the roof within its range, the
// rows within 15 and what the grid area below that roof gives them (a file written on a larger
// screen, or with nonsense heights, opens with heights that fit); sets maxRowHeight.
void fitHeights(HouseDocument& doc, const ScreenMetrics& metrics);

// `value` moved by `step`, or nothing when that would go below min or above max.
std::optional<int> steppedHeight(int value, int step, int min, int max);

// The height a typed text asks for: the number it starts with (0 when it starts with none),
// truncated toward zero, or nothing when that number lies outside min..max.
std::optional<int> typedHeight(std::string_view text, int min, int max);

// Gives the document new roof and row heights, fitted as fitHeights does (a higher roof brings
// rows that would no longer fit back within range): every grid row takes the row height and the
// largest row height is recomputed for the grid area the roof leaves. The content is untouched.
void applyHeights(HouseDocument& doc, const ScreenMetrics& metrics, int roofHeight, int rowHeight);

}  // namespace kuv

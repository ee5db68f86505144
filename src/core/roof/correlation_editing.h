#pragma once

#include <optional>
#include <string>

#include "core/matrix/house_document.h"

namespace kuv {

enum class Brush { Positive = 0, Negative = 1, Clear = 2 };

// The brush whose box is ticked; at most one is.
std::optional<Brush> tickedBrush(const HouseDocument& doc);
// Ticks one brush box and unticks the other two, or unticks the given one.
void setBrush(HouseDocument& doc, Brush brush, bool ticked);

// Paints marker n with the brush.
void applyBrush(HouseDocument& doc, int marker, Brush brush);
void clearCorrelations(HouseDocument& doc);
Correlation markerState(const HouseDocument& doc, int marker);

enum class MarkerPointer { Normal, Positive, Negative, Clear };
// The mouse pointer over marker n: the ticked brush's, except that the clear brush shows only
// over markers that carry a correlation.
MarkerPointer markerPointer(const HouseDocument& doc, int marker);

// The tip of a right click on a painted marker: "[正相关]", then the two requirement names on
// their own lines. Empty for a marker without correlation.
std::string correlationTip(const HouseDocument& doc, int marker, bool isEnglish);

}  // namespace kuv

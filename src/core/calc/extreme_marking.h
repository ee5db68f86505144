#pragma once

#include "core/matrix/house_document.h"

namespace kuv {

enum class MarkOrder { Top, Bottom };

struct MarkedSides {
    bool customer = false;   // the customer side had data and was painted
    bool technical = false;  // likewise the technical side
};

inline constexpr Color markColor = colors::strongScore;  // red

// Paints red the customer requirements with one of the three largest (or smallest) absolute
// weights and the technical requirements with one of the three largest (or smallest) absolute
// technical importances. Values are compared with the entries of the sorted list, so ties widen
// the marking. A side without any value above zero is left as it was.
MarkedSides markExtremes(HouseDocument& doc, MarkOrder order, Color themeTextColor);

// Takes every mark off: requirement texts and labels black, computed weights the theme's text
// colour. All twenty technical labels are reset, whatever the shape.
void clearMarks(HouseDocument& doc, Color themeTextColor);

}  // namespace kuv

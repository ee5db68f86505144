#pragma once

#include "core/matrix/document_shape.h"

namespace kuv {

// The arrow keys on the roof. The markers form a triangle standing on its widest level: Left and
// Right move across one level, Up and Down one level up or down to one of the two markers half a
// column to either side (both are equally near: the one nearer the column kept while going up or
// down is taken, so that a run of Up or Down keeps to a vertical line).
enum class RoofStep { Left, Right, Up, Down };

// The focused marker and the horizontal position a run of Up and Down keeps to, in half columns
// (the p + q of a marker's pair).
struct RoofFocus {
    int marker = 0;
    int column = 0;

    bool operator==(const RoofFocus&) const = default;
};

// The focus on marker n, keeping to its own position.
RoofFocus roofFocusOn(int marker, int technicalCount);
// One step; at the roof's edges the focus stays where it is.
RoofFocus moveRoofFocus(RoofFocus from, RoofStep step, int technicalCount);

// The technical requirement (1..M) whose columns hold a grid column, 0 outside them.
int technicalUnderColumn(const DocumentShape& shape, int column);
// Where the keyboard first lands above technical requirement j: the lowest marker that relates j,
// to its right (its left for the last requirement). 0 without markers.
int markerAboveTechnical(int j, int technicalCount);

}  // namespace kuv

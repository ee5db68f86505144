#pragma once

#include <QCursor>

#include "core/roof/correlation_editing.h"

namespace kuv {

// The mouse pointer over a marker for the ticked brush: 13 x 13 pictures drawn here, with the hot
// spot at the top left corner.
QCursor markerCursor(MarkerPointer pointer);

}  // namespace kuv

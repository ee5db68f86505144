#pragma once

#include "core/matrix/layout_geometry.h"

namespace kuv {

// Reads the screen and window furniture sizes once at start-up. The menu bar lies inside the
// window on this platform, so it counts with the caption above the client area.
ScreenMetrics readScreenMetrics(int menuBarHeight, int statusBarHeight, int toolbarHeight);

}  // namespace kuv

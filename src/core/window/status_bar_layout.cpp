/*
 * Computes status bar widths and formats clock times; nothing is kept between calls.
 */
#include "core/window/status_bar_layout.h"

#include <cstdio>

namespace kuv {

// The constants cancel out (225 + 280 + 120 = 625), so the fields fill the screen width exactly.
std::array<int, statusFieldCount> statusFieldWidths(int screenWidth) {
    return {225, 280, screenWidth - 625, 120};
}

std::array<int, statusFieldCount> statusMirrorLabelWidths(int screenWidth) {
    return {205, 300, screenWidth - 625, 120};
}

// From 0 the bar grows in steps to 200; 220 would exceed 204, so it restarts at 20.
int nextBusyBarWidth(int width) {
    const int next = width + 20;
    return next > 204 ? 20 : next;
}

std::string clockText(const LocalTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d  %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

std::string timeOfDayText(const LocalTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

}  // namespace kuv

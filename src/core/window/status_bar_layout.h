#pragma once

#include <array>
#include <string>

#include "core/base/local_time.h"

namespace kuv {

inline constexpr int statusFieldCount = 4;

// Field 0 welcome text, 1 the latest timing report, 2 the last-save text, 3 the clock.
std::array<int, statusFieldCount> statusFieldWidths(int screenWidth);
// The labels laid over the fields, which are what the user reads.
std::array<int, statusFieldCount> statusMirrorLabelWidths(int screenWidth);

// Width of the busy bar after one more animation tick.
int nextBusyBarWidth(int width);

// "2021/12/5  08:03:09": no leading zeros in the date, two digits in the time.
std::string clockText(const LocalTime& t);
// "09:05:03": the time of day of the last-save text, two digits each.
std::string timeOfDayText(const LocalTime& t);

}  // namespace kuv

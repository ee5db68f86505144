#pragma once

#include "core/presentation/color.h"

namespace kuv {

enum class LineStyle { None = 0, Solid = 1, Dashed = 2, Dotted = 3, DashDot = 4, DashDotDot = 5 };

// The colours every window reads when it paints.
struct ThemeColors {
    Color backgroundColor = rgb(0xEC, 0xEC, 0xEC);
    Color lineColor = rgb(0x80, 0x80, 0x80);
    Color textColor = colors::black;
    Color markLineColor = colors::black;
    LineStyle markLineStyle = LineStyle::Dotted;

    bool operator==(const ThemeColors&) const = default;
};

// The default theme.
constexpr ThemeColors greyTheme() { return ThemeColors{}; }

}  // namespace kuv

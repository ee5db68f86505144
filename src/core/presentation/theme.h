#pragma once

#include <string>
#include <string_view>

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

// The themes of the Theme menu, numbered as the settings file stores them.
enum class ThemeId { Blue = 1, Green = 2, Grey = 3, Yellow = 4, Red = 5, Custom = 6 };

// The colours of a built-in theme; the custom theme has none of its own (grey stands in).
ThemeColors builtInTheme(ThemeId id);
// "1".."6", the `Theme` value of the settings file.
std::string themeSettingValue(ThemeId id);
// The theme a stored `Theme` value names: grey for an empty or unknown value.
ThemeId themeIdOfSetting(std::string_view value);

// The settings keys of a theme, as read from the settings file.
struct StoredTheme {
    std::string theme;       // Theme
    std::string background;  // ThemeB
    std::string line;        // ThemeL
    std::string text;        // ThemeF
    std::string markLine;    // ThemeM
    std::string markStyle;   // ThemeT
    // All four custom colours are there (the custom theme needs each of them).
    bool hasCustomColors() const;
};

struct ThemeChoice {
    ThemeId id = ThemeId::Grey;
    ThemeColors colors;
};

// The theme the program starts with: the stored built-in theme, or the custom one when "6" and
// all four custom colours are stored (an empty style then means no mark lines); grey otherwise.
ThemeChoice restoreTheme(const StoredTheme& stored);

// The stored custom colours (decimal colour integers) and style as a theme; missing values read
// as 0.
ThemeColors customTheme(const StoredTheme& stored);

// A red, green or blue value typed into the theme customisation window: at most 255, and 0 for
// anything not above 0 (text that is no number included). `shown` is the text the box must show
// afterwards: the typed text when it was in range or is a sign or point that starts a number,
// else "0" or "255".
int clampColorComponent(std::string_view typed, std::string* shown);

}  // namespace kuv

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kuv {

// The base interface font size in points, from which every text size of the main window follows.
inline constexpr int defaultFontSize = 8;

// The base sizes of the five presets, `Fonts` = "1".."5".
inline constexpr std::array<int, 5> fontPresetSizes{7, 8, 9, 11, 13};

// Rounds half away from zero, as every size derived from the base size is.
int roundHalfAway(double value);

// The base size a stored `Fonts` value asks for: "1".."5" the presets 7, 8, 9, 11 and 13, a
// number above 13 (up to 25) a custom size; 0 for any other value, which keeps the default.
int fontSizeForSetting(std::string_view value);

// A custom size typed into the font prompt: 7..25, cut to a whole number; nullopt otherwise (text
// that is no number included).
std::optional<int> customFontSize(std::string_view typed);
// What `Fonts` stores for a custom size: the size itself above 13, nothing (empty) for 13 or less,
// which is used for this run only.
std::string customFontsSetting(int points);

// Text size of the grid cells for a base size: larger in English, whose face is narrower.
int gridTextSize(int fontSize, bool isEnglish);

}  // namespace kuv

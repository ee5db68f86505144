/*
 * Turns stored or typed font sizes into whole points, and a base size into the grid's text size. A
 * value that fits no rule yields 0 or nullopt.
 */
#include "core/presentation/font_sizes.h"

#include <cmath>

#include "core/base/number_text.h"

namespace kuv {

int roundHalfAway(double value) {
    return static_cast<int>(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

int fontSizeForSetting(std::string_view value) {
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '5')
        return fontPresetSizes[static_cast<size_t>(value[0] - '1')];
    const double size = leadingNumber(value);
    return size > 13 && size <= 25 && value.find_first_not_of("0123456789") == std::string_view::npos
               ? static_cast<int>(size)
               : 0;
}

std::optional<int> customFontSize(std::string_view typed) {
    const double size = leadingNumber(typed);
    // The 1e-7 slack lets a value just short of a whole number count as that number: 6.99999995
    // passes and is cut to 7, while 8.9 gives 8.
    if (size < 7 - 1e-7 || size > 25 + 1e-7) return std::nullopt;
    return static_cast<int>(size + 1e-7);
}

std::string customFontsSetting(int points) {
    return points > 13 ? std::to_string(points) : std::string();
}

int gridTextSize(int fontSize, bool isEnglish) {
    return roundHalfAway(fontSize * (isEnglish ? 1.67 : 1.33));
}

}  // namespace kuv

/*
 * Turns the stored theme settings into the colours used for painting. At start, restoreTheme reads
 * the theme number first and looks at the custom colours only when that number names the custom
 * theme. Text that gives no usable number ends as grey, black or 0 instead of an error.
 */
#include "core/presentation/theme.h"

#include <cmath>

#include "core/base/number_text.h"

namespace kuv {

ThemeColors builtInTheme(ThemeId id) {
    const auto theme = [](Color bg, Color line, Color mark) {
        return ThemeColors{bg, line, colors::black, mark, LineStyle::Dotted};
    };
    switch (id) {
        case ThemeId::Blue: return theme(16769505, 16746496, 33023);
        case ThemeId::Green: return theme(14811105, 57472, 255);
        case ThemeId::Yellow: return theme(15138815, 46335, 16711680);
        case ThemeId::Red: return theme(14474495, 255, 65280);
        case ThemeId::Grey:
        case ThemeId::Custom: break;
    }
    return greyTheme();
}

std::string themeSettingValue(ThemeId id) { return std::to_string(static_cast<int>(id)); }

ThemeId themeIdOfSetting(std::string_view value) {
    // Exactly one digit is accepted, so "12" or "1 " gives grey, and the cast always lands on an
    // enumerator.
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '6')
        return static_cast<ThemeId>(value[0] - '0');
    return ThemeId::Grey;
}

bool StoredTheme::hasCustomColors() const {
    return !background.empty() && !line.empty() && !text.empty() && !markLine.empty();
}

namespace {

Color colorOf(const std::string& stored) {
    // The range is tested on the double because converting one that does not fit the integer type
    // is undefined.
    const double value = leadingNumber(stored);
    return value > 0 && value <= 0xFFFFFF ? static_cast<Color>(value) : colors::black;
}

}  // namespace

ThemeColors customTheme(const StoredTheme& stored) {
    ThemeColors colors{colorOf(stored.background), colorOf(stored.line), colorOf(stored.text),
                       colorOf(stored.markLine), LineStyle::None};
    const double style = leadingNumber(stored.markStyle);
    // Compared before truncation: "2.7" becomes 2, Dashed, while "5.5" is above 5 and leaves None.
    if (style >= 1 && style <= 5) colors.markLineStyle = static_cast<LineStyle>(static_cast<int>(style));
    return colors;
}

ThemeChoice restoreTheme(const StoredTheme& stored) {
    const ThemeId id = themeIdOfSetting(stored.theme);
    if (id == ThemeId::Custom) {
        if (!stored.hasCustomColors()) return {ThemeId::Grey, greyTheme()};
        return {ThemeId::Custom, customTheme(stored)};
    }
    return {id, builtInTheme(id)};
}

int clampColorComponent(std::string_view typed, std::string* shown) {
    const double value = leadingNumber(typed);
    const bool inRange = value > 0 && value <= 255;
    // The fraction is dropped only from the result: "12.7" returns 12 and stays as typed, "300"
    // returns 255 and shows "255", "-5" returns 0 and shows "0".
    const int component = inRange ? static_cast<int>(value) : value > 255 ? 255 : 0;  // cut
    // A sign or a point on its own is the start of a number being typed ("-5" comes as "-",
    // then "-5"): it stays as typed and counts as 0 meanwhile.
    const bool started = typed == "-" || typed == "+" || typed == "." || typed == "-." ||
                         typed == "+.";
    if (shown) *shown = inRange || started ? std::string(typed) : std::to_string(component);
    return component;
}

}  // namespace kuv

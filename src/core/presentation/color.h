#pragma once

#include <cmath>
#include <cstdint>

namespace kuv {

// A 24-bit colour in the Windows COLORREF layout: red + 256 * green + 65536 * blue.
// Documents and the settings file store colours in this form, so the whole program uses it.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
constexpr int redOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// Black or white, whichever reads better on `background`: the higher contrast ratio between
// relative luminances (sRGB), as accessibility guidelines measure legibility.
inline Color contrastingTextColor(Color background) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(redOf(background)) +
                             0.7152 * linear(greenOf(background)) +
                             0.0722 * linear(blueOf(background));
    // Against black (luminance + 0.05) / 0.05; against white 1.05 / (luminance + 0.05).
    return (luminance + 0.05) * (luminance + 0.05) >= 1.05 * 0.05 ? rgb(0, 0, 0)
                                                                  : rgb(0xFF, 0xFF, 0xFF);
}

namespace colors {
constexpr Color white = rgb(0xFF, 0xFF, 0xFF);
constexpr Color black = rgb(0, 0, 0);
constexpr Color directionMark = rgb(0xFF, 0x80, 0xC0);      // "+" / "-" of the direction row
constexpr Color satisfactionGreen = rgb(0x80, 0xE0, 0x00);  // customer satisfaction block
constexpr Color evaluationYellow = rgb(0xFF, 0xFF, 0x00);   // technical evaluation block
constexpr Color strongScore = rgb(0xFF, 0x00, 0x00);        // relationship 9
constexpr Color moderateScore = rgb(0x00, 0x88, 0xFF);      // relationship 3
constexpr Color weakScore = rgb(0x60, 0x60, 0x60);          // relationship 1
constexpr Color positiveMarker = rgb(0x00, 0x00, 0x80);
constexpr Color negativeMarker = rgb(0xC0, 0x60, 0x00);
}  // namespace colors

}  // namespace kuv

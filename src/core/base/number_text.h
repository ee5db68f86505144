#pragma once

#include <string>
#include <string_view>

namespace kuv {

// Comparisons of decimal values with a bound or with zero allow this much.
inline constexpr double numberTolerance = 1e-7;

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Nothing but blanks and line breaks: what an untouched name cell holds.
inline bool isBlankText(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

inline bool isZero(double v) { return v <= numberTolerance && v >= -numberTolerance; }

// The longest leading decimal number of a text (optional sign, digits, optional point and
// fraction, optional exponent); 0 for an empty text or one that does not start with a number.
double leadingNumber(std::string_view text);

// Whether the whole text is a plain decimal: an optional sign, digits and at most one point
// ("-2", "+3", "0.571", "5."), no exponent, no blanks, nothing else.
bool isPlainDecimal(std::string_view text);

// Rounds half away from zero to the given number of decimals. A hair (1e-12) is added to the
// scaled magnitude so that values such as 7.9975 stored just below the half still round up.
double roundDecimals(double value, int decimals);

// The value rounded as above and written with exactly that many decimals: 2 -> "2.000".
std::string fixedText(double value, int decimals);

// The shortest text that reads back as the value: 0.5 -> "0.5", 9 -> "9", 1e-06 -> "1e-06".
std::string shortestText(double value);
// The same without an exponent, as a plain decimal: 1e-06 -> "0.000001".
std::string shortestDecimalText(double value);

}  // namespace kuv

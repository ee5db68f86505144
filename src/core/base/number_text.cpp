#include "core/base/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

namespace kuv {

bool isPlainDecimal(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return text.find_first_not_of("0123456789.") == std::string_view::npos &&
           text.find_first_of("0123456789") != std::string_view::npos &&
           text.find('.') == text.rfind('.');
}

namespace {

// The value of a decimal without exponent of at most 15 digits, or nullopt for any other text.
// Such digits form an integer that a double holds exactly, and a power of ten up to 10^22 is
// exact too, so one division gives the correctly rounded value, the same as from_chars, without
// its cost for the short numbers a House is made of.
std::optional<double> shortDecimal(std::string_view text) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t digits = 0;
    int count = 0, decimals = -1;
    for (const char c : text) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!isAsciiDigit(c) || ++count > 15) return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (decimals >= 0) ++decimals;
    }
    if (count == 0) return std::nullopt;
    const double magnitude =
        static_cast<double>(digits) / kPowersOfTen[decimals > 0 ? decimals : 0];
    return negative ? -magnitude : magnitude;
}

}  // namespace

double leadingNumber(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digitsStart = i;
    while (i < n && isAsciiDigit(text[i])) ++i;
    bool mantissa = i > digitsStart;
    if (i < n && text[i] == '.') {
        size_t j = i + 1;
        while (j < n && isAsciiDigit(text[j])) ++j;
        if (mantissa || j > i + 1) {
            mantissa = true;
            i = j;
        }
    }
    if (!mantissa) return 0.0;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        const size_t expDigits = j;
        while (j < n && isAsciiDigit(text[j])) ++j;
        if (j > expDigits) i = j;
    }
    if (const std::optional<double> exact = shortDecimal(text.substr(0, i))) return *exact;
    // from_chars ignores the C locale, which Qt sets from the environment.
    const char* first = text.data();
    if (*first == '+') ++first;  // from_chars takes no plus sign
    double v = 0.0;
    const auto result = std::from_chars(first, text.data() + i, v);
    if (result.ec != std::errc()) return 0.0;
    return std::isfinite(v) ? v : 0.0;
}

double roundDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double magnitude = std::floor(std::fabs(value) * scale + 1e-12 + 0.5) / scale;
    return value < 0 ? -magnitude : magnitude;
}

std::string fixedText(double value, int decimals) {
    double rounded = roundDecimals(value, decimals);
    if (rounded == 0.0) rounded = 0.0;  // no "-0.0"
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

std::string shortestText(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, error == std::errc() ? end : text);
}

std::string shortestDecimalText(double value) {
    char text[400];  // a fixed double runs to 309 digits
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, error == std::errc() ? end : text);
}

}  // namespace kuv

/*
 * Parses the calculation method's scale, normalisation name and roof strength from text, writes
 * them back as text, and looks up the value of a relationship symbol. The parsers return nullopt
 * for anything they cannot take whole, so a caller never gets a half-read value. Both number
 * parsers go through positiveNumber and add their own limits. Both descriptions build on scaleText
 * and show the roof strength only for Wasserman.
 */
#include "core/matrix/calculation_method.h"

#include <charconv>
#include <cmath>

#include "core/base/number_text.h"
#include "core/presentation/texts.h"

namespace kuv {

namespace {

// Zero passes here despite the name, so each caller sets its own lower bound. The check of `end`
// refuses text that from_chars reads only in part.
std::optional<double> positiveNumber(std::string_view text) {
    if (text.empty() || !isPlainDecimal(text) || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<RelationshipScale> parseScale(std::string_view text) {
    RelationshipScale scale{};
    for (std::size_t k = 0; k < scale.size(); ++k) {
        const std::size_t dash = text.find('-');
        const bool last = k + 1 == scale.size();
        // The first two numbers need a dash after them and the third must have none: "9-3" stops
        // at k = 1, "9-3-1-1" at k = 2. On the last pass dash is npos, so substr takes all that is
        // left.
        if (last != (dash == std::string_view::npos)) return std::nullopt;
        const std::optional<double> value = positiveNumber(text.substr(0, dash));
        if (!value || *value <= 0) return std::nullopt;
        scale[k] = *value;
        if (!last) text.remove_prefix(dash + 1);
    }
    // Strictly falling, so "9-9-1" is refused.
    if (!(scale[0] > scale[1] && scale[1] > scale[2])) return std::nullopt;
    return scale;
}

std::string scaleText(const RelationshipScale& scale) {
    return shortestText(scale[0]) + '-' + shortestText(scale[1]) + '-' + shortestText(scale[2]);
}

std::optional<Normalisation> parseNormalisation(std::string_view text) {
    for (const Normalisation n : allNormalisations)
        if (text == normalisationName(n)) return n;
    return std::nullopt;
}

std::string_view normalisationName(Normalisation normalise) {
    switch (normalise) {
        case Normalisation::Lyman: return "lyman";
        case Normalisation::Wasserman: return "wasserman";
        case Normalisation::None: break;
    }
    return "none";
}

// The tolerance lets a value a rounding error outside the limits pass. It is not clamped, so
// parseRoofStrength returns it as read.
bool isRoofStrength(double strength) {
    return std::isfinite(strength) && strength >= minRoofStrength - numberTolerance &&
           strength <= maxRoofStrength + numberTolerance;
}

std::optional<double> parseRoofStrength(std::string_view text) {
    const std::optional<double> value = positiveNumber(text);
    if (!value || !isRoofStrength(*value)) return std::nullopt;
    return value;
}

std::string methodDescription(const CalculationMethod& method, bool en) {
    std::string text(texts::methodCaption.pick(en));
    text.append(texts::methodScale.pick(en)).append(scaleText(method.scale));
    switch (method.normalise) {
        case Normalisation::None: text.append(texts::methodNoNormalisation.pick(en)); break;
        case Normalisation::Lyman: text.append(texts::methodLyman.pick(en)); break;
        case Normalisation::Wasserman:
            text.append(texts::methodWasserman.pick(en)).append(shortestText(method.roofStrength));
            break;
    }
    return text;
}

std::string methodBrief(const CalculationMethod& method, bool en) {
    std::string text(en ? "Method " : "计算方法 ");
    text.append(scaleText(method.scale));
    const char* comma = en ? ", " : "，";
    switch (method.normalise) {
        case Normalisation::None: break;
        case Normalisation::Lyman: text.append(comma).append("Lyman"); break;
        case Normalisation::Wasserman:
            text.append(comma).append("Wasserman ").append(shortestText(method.roofStrength));
            break;
    }
    return text;
}

// The symbol is matched as exact text, not as a number: on 5-3-1 a cell "9" gives 5, while "9.0"
// or "5" gives 0.
double scaleValue(const RelationshipScale& scale, std::string_view symbol) {
    if (symbol == "9") return scale[0];
    if (symbol == "3") return scale[1];
    if (symbol == "1") return scale[2];
    return 0;
}

}  // namespace kuv

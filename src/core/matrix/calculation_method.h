#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kuv {

// How a House turns its relationship symbols into technical importance. The cells keep the
// symbols typed (9, 3, 1); the scale gives the values the sums use. The normalisation spreads a
// customer requirement's importance over its technical requirements:
// - none: each relationship value as it is (the weighted sum);
// - Lyman: each customer row's values divided by the row's sum, so that every requirement
//   hands out exactly its importance;
// - Wasserman: the row's values first passed along the roof's positive correlations (each with
//   the roof strength), then divided by the row's new sum.
enum class Normalisation { None, Lyman, Wasserman };

using RelationshipScale = std::array<double, 3>;  // the values of 9, 3 and 1, largest first

struct CalculationMethod {
    RelationshipScale scale{9, 3, 1};
    Normalisation normalise = Normalisation::None;
    double roofStrength = 0.5;  // what a "+" correlation passes on (Wasserman), 0.1 to 1

    bool operator==(const CalculationMethod&) const = default;
    // The weighted sum on 9-3-1, whatever roof strength is kept for later.
    bool isDefault() const {
        return scale == RelationshipScale{9, 3, 1} && normalise == Normalisation::None;
    }
};

// The scales the program names, in the order it offers them.
inline constexpr std::array<RelationshipScale, 3> namedScales{
    {{9, 3, 1}, {9, 5, 1}, {5, 3, 1}}};
inline constexpr std::array<Normalisation, 3> allNormalisations{
    Normalisation::None, Normalisation::Lyman, Normalisation::Wasserman};

inline constexpr double minRoofStrength = 0.1;
inline constexpr double maxRoofStrength = 1.0;

// "9-3-1" or any three numbers a > b > c > 0 joined by '-' ("4.5-2-0.5"); nullopt otherwise.
std::optional<RelationshipScale> parseScale(std::string_view text);
// The shortest text that reads back as the same scale: "9-3-1", "4.5-2-0.5".
std::string scaleText(const RelationshipScale& scale);

// "none", "lyman", "wasserman", as the command line and the files write them.
std::optional<Normalisation> parseNormalisation(std::string_view text);
std::string_view normalisationName(Normalisation normalise);

bool isRoofStrength(double strength);
std::optional<double> parseRoofStrength(std::string_view text);

// The method in words, as the status bar and the reports name it:
// "Method: scale 5-3-1, Lyman normalisation" / "计算方法：标度 5-3-1，Lyman 归一化".
std::string methodDescription(const CalculationMethod& method, bool isEnglish);
// The same in few words, for the narrow status field: "Method 5-3-1, Lyman", "Method 9-3-1,
// Wasserman 0.5", "计算方法 5-3-1，Lyman".
std::string methodBrief(const CalculationMethod& method, bool isEnglish);

// The value a relationship cell's text stands for: 0 for an empty or unknown text.
double scaleValue(const RelationshipScale& scale, std::string_view symbol);

// The document keeps a method other than the default in a section of its own; readers that do
// not know it leave it alone, and a document without it uses the default.
inline constexpr std::string_view methodSection = "Method";
inline constexpr std::string_view methodScaleKey = "Scale";
inline constexpr std::string_view methodNormaliseKey = "Normalise";
inline constexpr std::string_view methodRoofStrengthKey = "RoofStrength";

}  // namespace kuv

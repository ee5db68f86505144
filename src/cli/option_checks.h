#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>

#include "core/matrix/calculation_method.h"

namespace kuv::cli {

// A count typed on the command line: a whole number from `low` to `high`, and a refusal that
// says so ("abc" is no number, not a number out of range).
inline CLI::Validator wholeNumberFrom(int low, int high) {
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [low, high, range](const std::string& text) -> std::string {
            int value = 0;
            const char* end = text.data() + text.size();
            const auto [at, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc() || at != end)
                return "'" + text + "' is no whole number; give one from " + range;
            if (value < low || value > high)
                return std::to_string(value) + " is not from " + range;
            return {};
        },
        "INT in [" + std::to_string(low) + " - " + std::to_string(high) + "]");
}

// The parts of a calculation method, as the command line writes them.
inline CLI::Validator relationshipScale() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            if (parseScale(text)) return {};
            return "'" + text + "' is no scale; give 9-3-1, 9-5-1, 5-3-1 or three falling " +
                   "numbers above 0 joined by '-', such as 4.5-2-0.5";
        },
        "A-B-C");
}

inline CLI::Validator roofStrength() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            if (parseRoofStrength(text)) return {};
            return "'" + text + "' is no roof strength; give a number from 0.1 to 1";
        },
        "S in [0.1 - 1]");
}

}  // namespace kuv::cli

#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>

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

}  // namespace kuv::cli

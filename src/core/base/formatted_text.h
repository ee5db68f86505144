#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kuv {

// A printf pattern filled with its values, as long as they make it: a message that names
// requirements or files is never cut short. Every caller gives at least one value.
template <typename... Values>
std::string formattedText(std::string_view pattern, Values... values) {
    static_assert(sizeof...(Values) > 0, "a pattern without values is its own text");
    const std::string format(pattern);
    const int length = std::snprintf(nullptr, 0, format.c_str(), values...);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), values...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace kuv

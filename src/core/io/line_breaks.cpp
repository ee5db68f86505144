/*
 * Swaps line breaks for a marker that fits on one line and back again, and reduces CRLF pairs to a
 * bare LF. Each function makes one pass over its input and returns a new string.
 */
#include "core/io/line_breaks.h"

namespace kuv {

namespace {

constexpr std::string_view kLineBreak = "#hhf";

}  // namespace

std::string encodeBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += kLineBreak;
            // Skips the LF of a pair so that it yields one marker: "a\r\nb" gives "a#hhfb", while
            // "\n\r" gives two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string decodeBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (size_t hit; (hit = text.find(kLineBreak, pos)) != std::string_view::npos;
         pos = hit + kLineBreak.size())
        out.append(text.substr(pos, hit - pos)).append("\r\n");
    out.append(text.substr(pos));
    return out;
}

std::string bareLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

}  // namespace kuv

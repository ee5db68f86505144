/*
 * Turns a caption typed on one line into one of two lines joined by CR LF, and back into one line
 * for editing.
 */
#include "core/matrix/corner_captions.h"

namespace kuv {

std::string cornerCaptionFromInput(std::string_view typed) {
    const auto first = typed.find(' ');
    if (first == std::string_view::npos) return std::string(typed);
    std::string_view second = typed.substr(first + 1);
    if (const auto next = second.find(' '); next != std::string_view::npos)
        second = second.substr(0, next);
    return std::string(typed.substr(0, first)) + "\r\n" + std::string(second);
}

std::string cornerCaptionForInput(std::string_view caption) {
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i) {
        // The pair is tested before the single characters so that CR LF gives one blank and not
        // two; a lone CR or LF also gives one.
        if (caption.compare(i, 2, "\r\n") == 0) {
            text += ' ';
            ++i;
        } else if (caption[i] == '\n' || caption[i] == '\r') {
            text += ' ';
        } else {
            text += caption[i];
        }
    }
    return text;
}

}  // namespace kuv

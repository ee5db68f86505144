/*
 * Joins a localized prefix, the elapsed time in seconds and the localized unit into one text.
 */
#include "core/window/timing_report.h"

#include <charconv>

#include "core/presentation/texts.h"

namespace kuv {

std::string timingReportText(const TextPair& prefix, std::int64_t elapsedMs, bool isEnglish) {
    // 13 significant digits without trailing zeros, whatever the C locale says.
    char seconds[64];
    // Dividing by 1000.0 keeps the fraction, so 1500 gives 1.5.
    const auto result = std::to_chars(seconds, seconds + sizeof seconds,
                                      static_cast<double>(elapsedMs) / 1000.0,
                                      std::chars_format::general, 13);
    std::string text(prefix.pick(isEnglish));
    // to_chars writes no terminator, so the end it returns bounds the copy.
    text.append(seconds, result.ptr);
    text += texts::secondsUnit.pick(isEnglish);
    return text;
}

}  // namespace kuv

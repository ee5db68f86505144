#include "core/window/timing_report.h"

#include <cstdio>

#include "core/presentation/texts.h"

namespace kuv {

std::string timingReportText(const TextPair& prefix, std::int64_t elapsedMs, bool isEnglish) {
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%.13g", static_cast<double>(elapsedMs) / 1000.0);
    std::string text(prefix.pick(isEnglish));
    text += seconds;
    text += texts::secondsUnit.pick(isEnglish);
    return text;
}

}  // namespace kuv

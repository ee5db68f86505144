#pragma once

#include <cstdint>
#include <string>

#include "core/presentation/text_pair.h"

namespace kuv {

// The status-bar text reporting how long an operation took: prefix, seconds written with 13
// significant digits and no trailing zeros, unit.
std::string timingReportText(const TextPair& prefix, std::int64_t elapsedMs, bool isEnglish);

}  // namespace kuv

/*
 * Turns the box's text into a period in milliseconds or a rejection.
 */
#include "core/window/autosave_interval.h"

#include "core/base/number_text.h"

namespace kuv {

AutosaveInterval parseAutosaveInterval(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() >= 3) return {0, text != "1-15"};
    const double minutes = leadingNumber(text);
    if (minutes - 1 < -numberTolerance || minutes - 15 > numberTolerance) return {0, true};
    // At most two characters arrive here, so 15 gives 900000 ms.
    return {static_cast<int>(minutes * 60000), false};
}

}  // namespace kuv

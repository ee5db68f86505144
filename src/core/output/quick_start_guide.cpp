/*
 * Builds the guide as one string from the help texts in the chosen language, so changing the steps
 * or remarks needs no change here.
 */
#include "core/output/quick_start_guide.h"

#include "core/presentation/help_texts.h"

namespace kuv {

std::string quickStartGuide(bool isEnglish) {
    constexpr std::string_view newline = "\r\n";
    std::string text(texts::quickStartHeading.pick(isEnglish));
    for (const TextPair& step : texts::quickStartSteps) {
        text.append(newline).append(newline);
        text.append(step.pick(isEnglish));
    }
    // The first break ends the last step's line; the other two are the empty lines.
    for (int i = 0; i < 3; ++i) text.append(newline);
    text.append(texts::quickStartRemarkHeading.pick(isEnglish));
    for (const TextPair& remark : texts::quickStartRemarks)
        text.append(newline).append(remark.pick(isEnglish));
    return text;
}

}  // namespace kuv

/*
 * Builds the title by appending language-dependent parts around a version that is the same in both
 * languages.
 */
#include "core/window/window_title.h"

#include "core/base/text_codec.h"
#include "core/presentation/texts.h"

namespace kuv {

std::string untitledTitle(bool en) {
    std::string title(texts::titlePrefix.pick(en));
    title += texts::version;
    title += texts::untitledTail.pick(en);
    return title;
}

std::string documentTitle(const std::string& documentPath, bool en) {
    std::string title(texts::titlePrefix.pick(en));
    title += texts::version;
    title += texts::namedTail.pick(en);
    title += displayFileName(documentPath);
    return title;
}

// An empty path selects the untitled form. The star goes on last, after either form.
std::string windowTitle(const std::string& documentPath, bool en, bool modified) {
    std::string title = documentPath.empty() ? untitledTitle(en) : documentTitle(documentPath, en);
    if (modified) title += '*';
    return title;
}

}  // namespace kuv

#include "core/window/window_title.h"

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
    title += documentPath;
    return title;
}

bool isModifiedTitle(const std::string& title) { return !title.empty() && title.back() == '*'; }

std::string withModifiedMark(const std::string& title) {
    return isModifiedTitle(title) ? title : title + "*";
}

}  // namespace kuv

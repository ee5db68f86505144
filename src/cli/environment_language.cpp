/*
 * Picks the message language from the first non-empty locale variable.
 */
#include "cli/environment_language.h"

#include <cstdlib>
#include <string_view>

namespace kuv::cli {

std::string environmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so the search goes on.
        if (!value || !*value) continue;
        const std::string_view locale(value);
        // The "C." prefix catches forms such as C.UTF-8.
        if (locale.starts_with("zh") || locale == "C" || locale.starts_with("C.") ||
            locale == "POSIX")
            return "zh";
        // The first non-empty variable decides alone: LC_ALL=de_DE hides LANG=zh_CN.
        return "en";
    }
    return "zh";
}

}  // namespace kuv::cli

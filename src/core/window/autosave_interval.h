#pragma once

#include <string_view>

namespace kuv {

struct AutosaveInterval {
    int periodMs = 0;       // 0: autosave stopped
    bool rejected = false;  // the text is no whole number of minutes from 1 to 15: say so
};

// Reads the autosave interval box. Any change stops the autosave first; a value of 1 to 15
// minutes starts it again. An empty box, and the box's own hint "1-15", stop it silently.
AutosaveInterval parseAutosaveInterval(std::string_view text);

}  // namespace kuv

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/presentation/texts.h"

namespace kuv {

// The version announced by the version page: the four characters from the second "v" of the
// first "kuvv" (for example "v5.6"), when the last three read back unchanged as a number.
// nullopt when the page has no marker or the characters after it are no version.
std::optional<std::string> versionFromPage(std::string_view page);

enum class UpdateOutcome {
    NoConnection,  // the page gave no text at all
    ServerError,   // a text without a well-formed version
    Same,          // the running version
    Newer,         // any other version: the check compares for difference, not for order
};

struct UpdateVerdict {
    UpdateOutcome outcome = UpdateOutcome::NoConnection;
    std::string version;  // the version found, for Same and Newer
};

UpdateVerdict updateVerdict(std::string_view page, std::string_view running = texts::version);

}  // namespace kuv

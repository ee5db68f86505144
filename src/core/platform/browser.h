#pragma once

#include <string>

namespace kuv {

// The desktop's web browser; tests record the addresses instead.
class Browser {
public:
    virtual ~Browser() = default;
    // Opens the address in the default browser; false when the desktop could not.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace kuv

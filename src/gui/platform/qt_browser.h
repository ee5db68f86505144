#pragma once

#include "core/platform/browser.h"

namespace kuv {

// Opens addresses with the desktop's default browser.
class QtBrowser : public Browser {
public:
    bool openUrl(const std::string& url) override;
};

}  // namespace kuv

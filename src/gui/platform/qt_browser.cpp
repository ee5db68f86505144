#include "gui/platform/qt_browser.h"

#include <QDesktopServices>
#include <QUrl>

#include "gui/platform/qt_convert.h"

namespace kuv {

bool QtBrowser::openUrl(const std::string& url) {
    // Strict parsing: an address Qt would have to guess at is not handed to the desktop.
    const QUrl address(toQString(url), QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address);
}

}  // namespace kuv

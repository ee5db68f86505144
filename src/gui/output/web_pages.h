#pragma once

#include <QObject>

#include "core/output/install_settings.h"
#include "gui/platform/qt_browser.h"

namespace kuv {

class Browser;
class MenuActions;
class Presentation;
class UserDialogs;

// Help > HomePage, Latest version and Security certificate: the maker's pages, at the addresses
// the installation settings give, in the desktop's browser. An address that is not configured is
// said so, and nothing is opened.
class WebPages : public QObject {
    Q_OBJECT
public:
    struct Parts {
        const Presentation& presentation;
        const UserDialogs& dialogs;
        InstallSettings install;
    };
    WebPages(const Parts& parts, MenuActions& menus, QObject* parent);

    // Tests record the addresses instead of starting a browser.
    void setBrowser(Browser& browser) { m_browser = &browser; }

    // Each returns whether the page was handed to the browser.
    bool openHomePage() { return open(InstallKey::HomePage); }
    bool openDownloadPage() { return open(InstallKey::DownloadPage); }
    // Also what the about window's button does.
    bool openSecurityReport() { return open(InstallKey::SecurityPage); }

private:
    bool open(InstallKey page);

    Parts m_parts;
    QtBrowser m_desktopBrowser;
    Browser* m_browser = &m_desktopBrowser;
};

}  // namespace kuv

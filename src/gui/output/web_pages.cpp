/*
 * Opens the maker's pages for three menu commands, which all end in open(). It looks up the
 * address for the given key, then hands it to the current browser; a failure at either step is
 * shown as an error and returns false.
 */
#include "gui/output/web_pages.h"

#include "core/presentation/net_texts.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

WebPages::WebPages(const Parts& parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::HomePage, this, [this] { openHomePage(); });
    menus.bind(MenuCommand::LatestVersion, this, [this] { openDownloadPage(); });
    menus.bind(MenuCommand::Security, this, [this] { openSecurityReport(); });
}

bool WebPages::open(InstallKey page) {
    const WebAddressSetting address = m_parts.install.webAddress(page);
    if (address.problem) {
        m_parts.dialogs.error(
            m_parts.install.problemText(*address.problem, m_parts.presentation.isEnglish()));
        return false;
    }
    // The message for a refused address ends with the address itself, so the user can still open
    // it by hand.
    if (m_browser->openUrl(address.url)) return true;
    m_parts.dialogs.error(std::string(texts::browserFailed.pick(m_parts.presentation.isEnglish())) +
                          address.url);
    return false;
}

}  // namespace kuv

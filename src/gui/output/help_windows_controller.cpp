/*
 * Creates each help window on first use and brings the same one forward afterwards. The QPointer
 * members turn null once a window is deleted, so the next opening builds a new one and asks for
 * its owner again.
 */
#include "gui/output/help_windows_controller.h"

#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

HelpWindowsController::HelpWindowsController(const Presentation& presentation, MenuActions& menus,
                                             std::function<QWidget*()> owner, QObject* parent)
    : QObject(parent), m_presentation(presentation), m_owner(std::move(owner)) {
    menus.bind(MenuCommand::HowToUse, this, [this] { openQuickStart(); });
    menus.bind(MenuCommand::About, this, [this] { openAbout(); });
}

void HelpWindowsController::openQuickStart() {
    if (!m_quickStart) m_quickStart = new QuickStartWindow(m_presentation, m_owner());
    showOverOwner(m_quickStart);
}

void HelpWindowsController::openAbout() {
    if (!m_about) {
        m_about = new AboutWindow(m_presentation, m_owner());
        // Connected only on creation: done at every opening, one press would emit the signal
        // several times.
        connect(m_about, &AboutWindow::securityReportRequested, this,
                &HelpWindowsController::securityReportRequested);
    }
    showOverOwner(m_about);
}

}  // namespace kuv

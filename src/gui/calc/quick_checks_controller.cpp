/*
 * Runs the quick checks on the session's document, shows the findings in a window and moves the
 * grid's cursor to the finding the user picks. The window is built on the first open, and again if
 * the previous one has been destroyed, which the QPointer shows by turning null.
 */
#include "gui/calc/quick_checks_controller.h"

#include "core/calc/quick_checks.h"
#include "gui/calc/quick_checks_window.h"
#include "gui/document/document_follower.h"
#include "gui/document/document_session.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

QuickChecksController::QuickChecksController(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::QuickChecks, this, [this] { open(); });
    m_follower = new DocumentFollower(
        parts.session, [this] { return !m_window.isNull(); }, [this] { refresh(); }, this);
}

QuickChecksWindow* QuickChecksController::window() const { return m_window; }

void QuickChecksController::open() {
    if (!m_window) {
        m_window = new QuickChecksWindow(m_parts.presentation, m_parts.owner);
        connect(m_window, &QuickChecksWindow::findingActivated, this, &QuickChecksController::goTo);
    }
    refresh();
    showOverOwner(m_window);
    m_window->setFocus();
}

void QuickChecksController::refresh() {
    m_follower->cancel();
    if (m_window) m_window->showFindings(runQuickChecks(m_parts.session.document()));
}

// The edit is committed before the cell is tested, so the test sees the grid as the commit leaves
// it; a finding whose cell is no longer valid is ignored.
void QuickChecksController::goTo(int row, int column) {
    // Moving the cursor ends an edit in progress like any other move would.
    m_parts.session.commitPendingEdit();
    if (!m_parts.session.grid().isValid(row, column)) return;
    m_parts.goToCell(row, column);
}

}  // namespace kuv

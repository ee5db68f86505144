/*
 * Keeps at most one comparison window over its owner: a menu command leads to open, which copies
 * the document's shape, summary and role names into a new window or shows the existing one, and
 * the session's recalculated signal closes it.
 */
#include "gui/calc/comparison_commands.h"

#include "gui/calc/comparison_chart.h"
#include "gui/calc/comparison_window.h"
#include "gui/document/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

ComparisonCommands::ComparisonCommands(const DocumentSession& session,
                                       const Presentation& presentation,
                                       const UserDialogs& dialogs, MenuActions& menus,
                                       QWidget* owner)
    : QObject(owner),
      m_session(session),
      m_presentation(presentation),
      m_dialogs(dialogs),
      m_owner(owner) {
    menus.bind(MenuCommand::Compare, this, [this] { open(); });
    // Its old data are the document as last computed.
    connect(&session, &DocumentSession::recalculated, this, &ComparisonCommands::close);
}

ComparisonWindow* ComparisonCommands::window() const { return m_window; }

void ComparisonCommands::open() {
    // The QPointer turns null by itself once the window is destroyed, so the next open builds a
    // new one from the document of that moment.
    if (!m_window) {
        const HouseDocument& doc = m_session.document();
        const DocumentShape& sh = doc.shape;
        ComparisonWindow::Current current{sh, doc.summary, {}};
        current.names[0] = doc.grid.text(sh.technicalRatingRow(1), 0);
        // A second competitor exists only when s() is 0; otherwise names[1] stays empty and the
        // window hides competitor B.
        if (sh.s() == 0) current.names[1] = doc.grid.text(sh.technicalRatingRow(2), 0);
        current.names[2] = doc.grid.text(sh.technicalRatingRow(sh.namedRoleCount()), 0);
        m_window = new ComparisonWindow(current, m_presentation, m_dialogs, m_owner);
    }
    showOverOwner(m_window);
    m_window->satisfactionChart()->setFocus();
}

void ComparisonCommands::close() {
    if (m_window) m_window->close();
}

}  // namespace kuv

#include "gui/calc/robustness_controller.h"

#include "core/calc/priority_robustness.h"
#include "gui/calc/robustness_window.h"
#include "gui/document/document_follower.h"
#include "gui/document/document_session.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

RobustnessController::RobustnessController(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::PriorityRobustness, this, [this] { open(); });
    m_follower = new DocumentFollower(
        parts.session, [this] { return !m_window.isNull(); }, [this] { refresh(); }, this);
}

RobustnessWindow* RobustnessController::window() const { return m_window; }

void RobustnessController::open() {
    if (!m_window) {
        m_window = new RobustnessWindow(m_parts.presentation, m_parts.owner);
        connect(m_window, &RobustnessWindow::technicalActivated, this, &RobustnessController::goTo);
        connect(m_window, &RobustnessWindow::spreadChanged, this, &RobustnessController::refresh);
    }
    refresh();
    showOverOwner(m_window);
    m_window->setFocus();
}

void RobustnessController::refresh() {
    m_follower->cancel();
    if (!m_window) return;
    const HouseDocument& doc = m_parts.session.document();
    RobustnessReport report = analyseRobustness(doc, m_window->spread());
    std::string zh = robustnessVerdict(doc, report, false);
    std::string en = robustnessVerdict(doc, report, true);
    // And how much the calculation method itself moves the top three.
    if (!report.technicals.empty()) {
        const MethodsReport methods = topThreeAcrossMethods(doc);
        zh.append(1, '\n').append(methodsVerdict(methods, false));
        en.append(1, '\n').append(methodsVerdict(methods, true));
    }
    m_window->showReport(std::move(report), std::move(zh), std::move(en));
}

// The number counts from 1 to M. It is tested against the shape after the commit, since a line in
// the window may name a requirement the document no longer has.
void RobustnessController::goTo(int technical) {
    // Moving the cursor ends an edit in progress like any other move would.
    m_parts.session.commitPendingEdit();
    const DocumentShape& sh = m_parts.session.shape();
    if (technical < 1 || technical > sh.M()) return;
    // The cell of the importance the ranking is made of; marking the whole column shows it.
    m_parts.goToCell(sh.absoluteImportanceRow(), sh.technicalColumn(technical));
}

}  // namespace kuv

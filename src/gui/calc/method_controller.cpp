/*
 * Opens the window that chooses a calculation method and carries its choice into the document
 * session. refresh() ranks the document by its own method and by the window's choice, and hands
 * both rankings to the window. A session signal first reloads the window's controls, whereas a
 * change made in the window just renews the preview. The method in force lives in the session; a
 * choice not yet applied lives in the window's controls.
 */
#include "gui/calc/method_controller.h"

#include "core/calc/method_ranking.h"
#include "gui/calc/calculation_commands.h"
#include "gui/calc/method_window.h"
#include "gui/document/document_follower.h"
#include "gui/document/document_session.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

MethodController::MethodController(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::CalculationMethod, this, [this] { open(); });
    m_follower = new DocumentFollower(
        parts.session, [this] { return !m_window.isNull(); }, [this] { refresh(); }, this);
    // Undo and Redo of a method, and another document, show in the window's choices.
    const auto follow = [this] {
        if (m_window) m_window->showMethod(m_parts.session.document().method);
        refresh();
    };
    connect(&parts.session, &DocumentSession::methodChanged, this, follow);
    connect(&parts.session, &DocumentSession::documentReplaced, this, follow);
}

MethodWindow* MethodController::window() const { return m_window; }

void MethodController::open() {
    // m_window is a QPointer, so it turns null once the window is destroyed, and the next open()
    // starts again from the document's method. A window still open keeps a choice not yet applied.
    if (!m_window) {
        m_window = new MethodWindow(m_parts.presentation, m_parts.owner);
        m_window->showMethod(m_parts.session.document().method);
        connect(m_window, &MethodWindow::choiceChanged, this, &MethodController::refresh);
        connect(m_window, &MethodWindow::applyRequested, this, &MethodController::apply);
    }
    refresh();
    showOverOwner(m_window);
    m_window->setFocus();
}

void MethodController::refresh() {
    m_follower->cancel();
    if (!m_window) return;
    const HouseDocument& doc = m_parts.session.document();
    std::vector<TechnicalStanding> now = technicalStandings(doc, doc.method);
    const std::optional<CalculationMethod> chosen = m_window->chosen();
    // Without a readable choice, or without a ranking for today's method, this list stays empty
    // and the window leaves its columns blank.
    std::vector<TechnicalStanding> then =
        chosen && !now.empty() ? technicalStandings(doc, *chosen) : std::vector<TechnicalStanding>{};
    m_window->showPreview(std::move(now), std::move(then));
}

void MethodController::apply() {
    if (!m_window) return;
    const std::optional<CalculationMethod> chosen = m_window->chosen();
    if (!chosen) return;
    DocumentSession& session = m_parts.session;
    // The House is calculated as it stands, a value being typed included.
    session.commitPendingEdit();
    // Compared after the pending edit is in. An equal method returns here, before setMethod and
    // the recalculation.
    if (*chosen == session.document().method) return;
    session.setMethod(*chosen);
    m_parts.calculation.recalculate();
    refresh();
}

}  // namespace kuv

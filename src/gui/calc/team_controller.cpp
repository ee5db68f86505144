/*
 * Carries team votes between the document and the window's table, and writes the combined
 * importances into the House. The table is a working copy: each edit is combined for display only,
 * and the document receives votes and importances in apply alone. Changes come back by two routes,
 * the follower, which refreshes the names and keeps typed votes where it can, and the session's
 * signals, which reload the votes.
 */
#include "gui/calc/team_controller.h"

#include "core/base/number_text.h"
#include "core/calc/team_importance.h"
#include "gui/calc/calculation_commands.h"
#include "gui/calc/team_window.h"
#include "gui/document/document_follower.h"
#include "gui/document/document_session.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

namespace {

// No row is skipped, so position i - 1 belongs to requirement i.
std::vector<std::string> customerNames(const HouseDocument& doc) {
    std::vector<std::string> names;
    for (int i = 1; i <= doc.shape.N(); ++i)
        names.push_back(doc.grid.text(doc.shape.customerRow(i), 0));
    return names;
}

}  // namespace

TeamController::TeamController(Parts parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::TeamImportance, this, [this] { open(); });
    m_follower = new DocumentFollower(
        parts.session, [this] { return !m_window.isNull(); }, [this] { followRequirements(); },
        this);
    // Another document, or its votes put back by Undo or Redo: the table shows its votes.
    const auto reread = [this] {
        // Unlike followRequirements, this reloads the votes even when the number of requirements
        // is the same, replacing what was typed.
        if (!m_window) return;
        m_window->setRequirements(customerNames(m_parts.session.document()));
        m_window->showVotes(m_parts.session.document().teamVotes);
        combine();
    };
    connect(&parts.session, &DocumentSession::documentReplaced, this, reread);
    connect(&parts.session, &DocumentSession::teamVotesChanged, this, reread);
}

TeamWindow* TeamController::window() const { return m_window; }

// Votes are loaded from the document only when the window is created; opening it again while it
// exists keeps what is typed in it.
void TeamController::open() {
    if (!m_window) {
        m_window = new TeamWindow(m_parts.presentation, m_parts.owner);
        m_window->setRequirements(customerNames(m_parts.session.document()));
        m_window->showVotes(m_parts.session.document().teamVotes);
        connect(m_window, &TeamWindow::votesEdited, this, &TeamController::combine);
        connect(m_window, &TeamWindow::applyRequested, this, &TeamController::apply);
    }
    combine();
    showOverOwner(m_window);
    m_window->setFocus();
}

void TeamController::followRequirements() {
    m_follower->cancel();
    if (!m_window) return;
    const HouseDocument& doc = m_parts.session.document();
    // A row inserted or deleted moves the votes with their requirements, in the document: the
    // table shows them so. Otherwise only the names may have changed, and what is typed stays.
    const bool reshaped = m_window->votesTable()->columnCount() != doc.shape.N() + 1;
    // The columns are compared before the new names are set. The table has one more than there are
    // requirements: 6 columns against a new count of 6, where 7 are expected, reveal an inserted
    // row.
    m_window->setRequirements(customerNames(doc));
    if (reshaped) m_window->showVotes(doc.teamVotes);
    combine();
}

void TeamController::combine() {
    if (!m_window) return;
    std::string problem;
    // Without a usable set of votes the window gets an empty result together with the problem
    // text.
    const std::optional<TeamVotes> team = m_window->votes(&problem);
    m_window->showCombined(
        team ? combineVotes(*team, m_parts.session.shape().N()) : std::vector<CombinedVote>{},
        problem);
}

void TeamController::apply() {
    if (!m_window) return;
    // A vote still in its cell editor has to be committed first, or it would be missing from the
    // votes read next.
    m_window->commitEdit();
    const std::optional<TeamVotes> team = m_window->votes();
    if (!team) return;
    DocumentSession& session = m_parts.session;
    // The House is weighed as it stands, a value being typed included.
    session.commitPendingEdit();
    // Taken after the commit, so the rows are those of the document about to be written.
    const DocumentShape& sh = session.shape();
    std::vector<std::pair<int, std::string>> cells;
    // A requirement without a combined importance adds no cell, so this list never blanks its
    // present value.
    for (const CombinedVote& c : combineVotes(*team, sh.N()))
        if (c.importance) cells.emplace_back(sh.customerRow(c.customer), fixedText(*c.importance, 1));
    session.applyTeamVotes(cells, *team);
    // Has to follow applyTeamVotes, so that the calculation works on the new importances.
    m_parts.calculation.recalculate();
    combine();
}

}  // namespace kuv

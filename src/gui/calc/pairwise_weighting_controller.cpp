/*
 * Keeps a pairwise weighting window in step with the document and writes its result back. Opening
 * and applying first commit a pending edit, so names and importances are read as the user sees
 * them. refresh() then decides between closing the window, updating just its current importances,
 * and giving it a new list together with merged judgements. The window counts requirements by
 * their position in its list, while the document knows them by number, so a list of numbers goes
 * along wherever judgements pass between the two.
 */
#include "gui/calc/pairwise_weighting_controller.h"

#include <algorithm>
#include <utility>

#include "core/base/number_text.h"
#include "core/calc/pairwise_weighting.h"
#include "core/presentation/weighting_texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/calc/pairwise_weighting_window.h"
#include "gui/document/document_follower.h"
#include "gui/document/document_session.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {

// Keeps the order of the list, so entry k is the number of the requirement at position k in the
// window.
std::vector<int> numbersOf(const std::vector<WeighedRequirement>& requirements) {
    std::vector<int> numbers;
    for (const WeighedRequirement& r : requirements) numbers.push_back(r.number);
    return numbers;
}

}  // namespace

PairwiseWeightingController::PairwiseWeightingController(Parts parts, MenuActions& menus,
                                                         QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::PairwiseWeighting, this, [this] { open(); });
    m_follower = new DocumentFollower(
        parts.session, [this] { return !m_window.isNull(); }, [this] { refresh(); }, this);
    // This only marks the replacement; the next refresh() reads the mark and clears it.
    connect(&parts.session, &DocumentSession::documentReplaced, this, [this] { m_replaced = true; });
}

PairwiseWeightingWindow* PairwiseWeightingController::window() const { return m_window; }

bool PairwiseWeightingController::open() {
    DocumentSession& session = m_parts.session;
    // A name or an importance just typed counts.
    session.commitPendingEdit();
    if (m_window) {
        refresh();
        // refresh() closes the window when fewer than two named requirements are left, so the
        // pointer is tested again before use.
        if (m_window) showOverOwner(m_window);
        return true;
    }
    std::vector<WeighedRequirement> requirements = requirementsNow();
    if (requirements.size() < 2) {
        m_parts.dialogs.information(texts::weighingTooFew);
        return false;
    }
    // A new window starts from the present document, so a replacement that happened before it no
    // longer matters.
    m_replaced = false;
    const PairwiseJudgements judgements =
        judgementsAmong(session.document().judgements, numbersOf(requirements));
    m_window = new PairwiseWeightingWindow(m_parts.presentation, std::move(requirements),
                                           judgements, m_parts.owner);
    connect(m_window, &PairwiseWeightingWindow::applyRequested, this,
            &PairwiseWeightingController::apply);
    showOverOwner(m_window);
    m_window->setFocus();
    return true;
}

std::vector<WeighedRequirement> PairwiseWeightingController::requirementsNow() const {
    const HouseDocument& doc = m_parts.session.document();
    std::vector<WeighedRequirement> requirements;
    for (const int i : namedCustomers(doc)) {
        const int row = doc.shape.customerRow(i);
        requirements.push_back(
            {i, doc.grid.text(row, 0), doc.grid.text(row, DocumentShape::importanceColumn)});
    }
    return requirements;
}

void PairwiseWeightingController::refresh() {
    m_follower->cancel();
    if (!m_window) return;
    std::vector<WeighedRequirement> now = requirementsNow();
    if (now.size() < 2) {  // nothing left to weigh
        m_window->close();
        return;
    }
    // This refers to the window's own list, which follow() replaces, so it must not be used after
    // that call.
    const std::vector<WeighedRequirement>& shown = m_window->requirements();
    // The importance is left out on purpose: a changed importance alone needs no new rows and
    // takes the short way below, which leaves the judgement boxes untouched.
    const auto same = [](const WeighedRequirement& a, const WeighedRequirement& b) {
        return a.number == b.number && a.name == b.name;
    };
    // After a replacement the window's unapplied judgements belong to another document. They are
    // dropped even if numbers and names happen to agree.
    const bool replaced = std::exchange(m_replaced, false);
    if (!replaced && std::equal(now.begin(), now.end(), shown.begin(), shown.end(), same)) {
        std::vector<std::string> importances;
        for (const WeighedRequirement& r : now) importances.push_back(r.importance);
        m_window->setCurrentImportances(importances);
        return;
    }
    PairwiseJudgements judgements =
        judgementsAmong(m_parts.session.document().judgements, numbersOf(now));
    if (!replaced) {
        // Finds where a requirement stood in the window's old list, or -1 if it is new, renumbered
        // or renamed.
        const auto shownAt = [&](const WeighedRequirement& r) {
            for (size_t k = 0; k < shown.size(); ++k)
                if (same(shown[k], r)) return static_cast<int>(k);
            return -1;
        };
        for (size_t a = 0; a < now.size(); ++a)
            for (size_t b = a + 1; b < now.size(); ++b) {
                // Positions shift when the list changes. If the window showed numbers 1, 2, 4 and
                // number 3 gains a name, the pair 2 and 4 moves from positions (1, 2) to (1, 3),
                // and its judgement is read at the old place and set at the new one.
                const int was = shownAt(now[a]), with = shownAt(now[b]);
                // A pair with a new or renamed requirement keeps what the document has for it.
                if (was < 0 || with < 0) continue;
                const PairwiseJudgements& chosen = m_window->judgements();
                // A pair the user has cleared in the window is cleared here too; otherwise the
                // document's stored judgement would come back.
                if (chosen.isGiven(was, with))
                    judgements.set(static_cast<int>(a), static_cast<int>(b),
                                   chosen.value(was, with));
                else
                    judgements.forget(static_cast<int>(a), static_cast<int>(b));
            }
    }
    m_window->follow(std::move(now), judgements);
}

void PairwiseWeightingController::apply() {
    if (!m_window) return;
    DocumentSession& session = m_parts.session;
    // The window weighs the requirements as they are now, a name being typed included.
    session.commitPendingEdit();
    // Brings in the name just committed, and may close the window, which is why m_window is tested
    // again below.
    refresh();
    // Until the judgements link every requirement there is nothing to write.
    if (!m_window || !m_window->isWeighed()) return;
    const DocumentShape& sh = session.shape();
    const std::vector<double> importance = m_window->importances();
    const std::vector<int> named = numbersOf(m_window->requirements());
    std::vector<std::pair<int, std::string>> cells;
    // Both lists run in the window's order, so position k joins a requirement's row with its new
    // importance, written with one decimal.
    for (size_t k = 0; k < named.size() && k < importance.size(); ++k)
        cells.emplace_back(sh.customerRow(named[k]), fixedText(importance[k], 1));
    session.applyWeighting(cells, storedJudgements(m_window->judgements(), named));
    m_parts.calculation.recalculate();
    // Shows the importances just written in the window's column of current values.
    refresh();
}

}  // namespace kuv

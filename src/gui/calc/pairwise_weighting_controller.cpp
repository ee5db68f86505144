#include "gui/calc/pairwise_weighting_controller.h"

#include "core/calc/number_text.h"
#include "core/calc/pairwise_weighting.h"
#include "core/presentation/weighting_texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/calc/pairwise_weighting_window.h"
#include "gui/io/document_session.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

PairwiseWeightingController::PairwiseWeightingController(Parts parts, MenuActions& menus,
                                                         QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::PairwiseWeighting, this, [this] { open(); });
}

PairwiseWeightingWindow* PairwiseWeightingController::window() const { return m_window; }

bool PairwiseWeightingController::open() {
    DocumentSession& session = m_parts.session;
    // A name or an importance just typed counts.
    session.commitPendingEdit();
    if (m_window) {  // modal: only reached from outside the window's own events
        showOverOwner(m_window);
        return true;
    }
    const HouseDocument& doc = session.document();
    m_named = namedCustomers(doc);
    if (m_named.size() < 2) {
        m_parts.dialogs.information(texts::weighingTooFew);
        return false;
    }
    std::vector<WeighedRequirement> requirements;
    for (const int i : m_named) {
        const int row = doc.shape.customerRow(i);
        requirements.push_back(
            {i, doc.grid.text(row, 0), doc.grid.text(row, DocumentShape::importanceColumn)});
    }
    m_window = new PairwiseWeightingWindow(m_parts.presentation, std::move(requirements),
                                           judgementsAmong(doc.judgements, m_named), m_parts.owner);
    connect(m_window, &PairwiseWeightingWindow::applyRequested, this,
            &PairwiseWeightingController::apply);
    showOverOwner(m_window);
    m_window->setFocus();
    return true;
}

void PairwiseWeightingController::apply() {
    if (!m_window) return;
    DocumentSession& session = m_parts.session;
    const DocumentShape& sh = session.shape();
    const std::vector<double> importance = m_window->importances();
    std::vector<std::pair<int, std::string>> cells;
    for (size_t k = 0; k < m_named.size() && k < importance.size(); ++k)
        cells.emplace_back(sh.customerRow(m_named[k]), fixedText(importance[k], 1));
    session.applyWeighting(cells, storedJudgements(m_window->judgements(), m_named));
    m_parts.calculation.recalculate();
    std::vector<std::string> now;
    for (const int i : m_named)
        now.push_back(session.grid().text(sh.customerRow(i), DocumentShape::importanceColumn));
    m_window->setCurrentImportances(now);
}

}  // namespace kuv

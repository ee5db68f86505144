#include "gui/calc/calculation_commands.h"

#include <QAction>

#include "core/calc/recalculation.h"
#include "core/platform/dialogs.h"
#include "core/presentation/texts.h"
#include "gui/window/main_window.h"

namespace kuv {

CalculationCommands::CalculationCommands(MainWindow& window) : QObject(&window), m_window(window) {
    m_window.bindCommand(MenuCommand::MarkTop3, this, [this] { markExtremes(MarkOrder::Top); });
    m_window.bindCommand(MenuCommand::MarkLast3, this,
                         [this] { markExtremes(MarkOrder::Bottom); });
}

bool CalculationCommands::recalculate(bool cursorOnNameCell, const std::string& startingText) {
    const RecalcOutcome outcome =
        kuv::recalculate(m_window.document(), {cursorOnNameCell, startingText});
    m_window.refreshHeaderLabels();
    for (const Rejection& r : outcome.rejections) m_window.showError(r.message);
    return outcome.completed;
}

void CalculationCommands::markExtremes(MarkOrder order) {
    QAction* item = m_window.menuAction(order == MarkOrder::Top ? MenuCommand::MarkTop3
                                                                : MenuCommand::MarkLast3);
    QAction* other = m_window.menuAction(order == MarkOrder::Top ? MenuCommand::MarkLast3
                                                                  : MenuCommand::MarkTop3);
    // The action has already flipped its tick: no tick now means it carried one, and choosing a
    // ticked item switches the marking off.
    if (!item->isChecked()) {
        clearMarks();
        return;
    }
    const MarkedSides sides =
        kuv::markExtremes(m_window.document(), order, m_window.theme().textColor);
    if (!sides.customer && !sides.technical) {
        item->setChecked(false);
        m_window.showError(texts::noDataToMark);
        return;
    }
    other->setChecked(false);
    m_window.refreshHeaderLabels();
}

void CalculationCommands::clearMarks() {
    m_window.menuAction(MenuCommand::MarkTop3)->setChecked(false);
    m_window.menuAction(MenuCommand::MarkLast3)->setChecked(false);
    kuv::clearMarks(m_window.document(), m_window.theme().textColor);
    m_window.refreshHeaderLabels();
}

}  // namespace kuv

#include "gui/calc/calculation_commands.h"

#include <QAction>

#include "core/presentation/texts.h"
#include "gui/io/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

CalculationCommands::CalculationCommands(DocumentSession& session,
                                         const Presentation& presentation,
                                         const UserDialogs& dialogs, MenuActions& menus,
                                         QObject* parent)
    : QObject(parent),
      m_session(session),
      m_presentation(presentation),
      m_dialogs(dialogs),
      m_menus(menus) {
    menus.bind(MenuCommand::MarkTop3, this, [this] { markExtremes(MarkOrder::Top); });
    menus.bind(MenuCommand::MarkLast3, this, [this] { markExtremes(MarkOrder::Bottom); });
}

bool CalculationCommands::recalculate() {
    const RecalcOutcome outcome = m_session.recalculate();
    for (const Rejection& r : outcome.rejections) m_dialogs.error(r.message);
    return outcome.completed;
}

void CalculationCommands::markExtremes(MarkOrder order) {
    QAction* item = m_menus.action(order == MarkOrder::Top ? MenuCommand::MarkTop3
                                                           : MenuCommand::MarkLast3);
    QAction* other = m_menus.action(order == MarkOrder::Top ? MenuCommand::MarkLast3
                                                            : MenuCommand::MarkTop3);
    // The action has already flipped its tick: no tick now means it carried one, and choosing a
    // ticked item switches the marking off.
    if (!item->isChecked()) {
        clearMarks();
        return;
    }
    const MarkedSides sides = m_session.markExtremes(order, m_presentation.theme().textColor);
    if (!sides.customer && !sides.technical) {
        item->setChecked(false);
        m_dialogs.error(texts::noDataToMark);
        return;
    }
    other->setChecked(false);
}

void CalculationCommands::clearMarks() {
    m_menus.action(MenuCommand::MarkTop3)->setChecked(false);
    m_menus.action(MenuCommand::MarkLast3)->setChecked(false);
    m_session.clearMarks(m_presentation.theme().textColor);
}

}  // namespace kuv

#include "gui/calc/calculation_commands.h"

#include <QAction>
#include <algorithm>

#include "core/calc/refused_cell.h"
#include "core/presentation/texts.h"
#include "gui/document/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/operation_status.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

CalculationCommands::CalculationCommands(DocumentSession& session,
                                         const Presentation& presentation,
                                         const UserDialogs& dialogs, OperationStatus& status,
                                         MenuActions& menus, QObject* parent)
    : QObject(parent),
      m_session(session),
      m_presentation(presentation),
      m_dialogs(dialogs),
      m_status(status),
      m_menus(menus) {
    menus.bind(MenuCommand::MarkTop3, this, [this] { markExtremes(MarkOrder::Top); });
    menus.bind(MenuCommand::MarkLast3, this, [this] { markExtremes(MarkOrder::Bottom); });
}

bool CalculationCommands::recalculate() { return run(-1, -1); }

bool CalculationCommands::recalculateAfterEdit(int row, int column) { return run(row, column); }

bool CalculationCommands::run(int editedRow, int editedColumn) {
    const RecalcOutcome outcome = m_session.recalculate(editedRow, editedColumn);
    if (outcome.rejections.empty()) return outcome.completed;
    const bool en = m_presentation.isEnglish();
    m_status.untimed([&] {
        for (const Rejection& r : outcome.rejections) {
            // The value just typed is known to the user; any other is named by its place.
            if (r.restored) m_dialogs.error(r.message);
            else m_dialogs.error(placedRefusal(m_session.shape(), r, en));
        }
    });
    // The cursor goes to the value just refused, or when nothing was edited (a document read) to
    // the first refused one; a refused value elsewhere does not pull the user away from typing.
    const auto retyped = std::find_if(outcome.rejections.begin(), outcome.rejections.end(),
                                      [](const Rejection& r) { return r.restored; });
    if (retyped != outcome.rejections.end())
        emit refusedCell(retyped->row, retyped->column, true);
    else if (editedRow < 0)
        emit refusedCell(outcome.rejections.front().row, outcome.rejections.front().column, false);
    return outcome.completed;
}

void CalculationCommands::reportRefusal(const Rejection& rejection) {
    const bool en = m_presentation.isEnglish();
    m_status.untimed([&] { m_dialogs.error(placedRefusal(m_session.shape(), rejection, en)); });
    emit refusedCell(rejection.row, rejection.column, false);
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

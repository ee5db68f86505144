#include "gui/matrix/header_label_controller.h"

#include <QCursor>
#include <QMenu>
#include <QToolTip>

#include "core/matrix/header_labels.h"
#include "core/platform/dialogs.h"
#include "core/presentation/texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/matrix/matrix_view.h"
#include "gui/platform/qt_convert.h"
#include "gui/roof/roof_controller.h"
#include "gui/window/main_window.h"

namespace kuv {

HeaderLabelController::HeaderLabelController(MainWindow& window)
    : QObject(&window), m_window(window) {
    for (int n = 1; n <= headerLabelCount; ++n) {
        HeaderLabel* label = window.headerLabel(n);
        connect(label, &HeaderLabel::doubleClicked, this, &HeaderLabelController::rename);
        connect(label, &HeaderLabel::leftPressed, this, &HeaderLabelController::selectGroup);
        connect(label, &HeaderLabel::rightPressed, this, &HeaderLabelController::openEditMenu);
        connect(label, &HeaderLabel::hovered, this, &HeaderLabelController::showTip);
    }
}

void HeaderLabelController::rename(int label) {
    HouseDocument& doc = m_window.document();
    if (!isNameLabel(doc.shape, label)) return;
    HeaderLabel* widget = m_window.headerLabel(label);
    const bool en = m_window.isEnglish();
    // The label shows the background while its name is being typed.
    widget->setColors(toQColor(m_window.theme().backgroundColor),
                      toQColor(doc.headerTextColors[static_cast<size_t>(label)]));
    const auto typed = m_window.dialogs().inputText(
        {std::string(texts::inputCaption.pick(en)), {},
         doc.headerCaptions[static_cast<size_t>(label)], en});
    if (typed) {
        const bool changed = renameHeaderLabel(doc, label, *typed);
        if (label <= 21) m_window.roof().closeOverview();  // it lists the names
        if (changed) {
            m_window.markModified();
            m_window.calculation().clearMarks();
        }
    }
    m_window.refreshHeaderLabels();
}

void HeaderLabelController::selectGroup(int label) {
    if (label > 29) return;
    MarkLineOverlay& lines = m_window.markLines();
    lines.hideRow();
    m_window.matrixView()->setFocus();
    if (!m_window.menuAction(MenuCommand::MarkEntireColumn)->isChecked()) {
        lines.hideColumn();
        return;
    }
    const HouseDocument& doc = m_window.document();
    m_window.setGridCursor(1, headerCursorColumn(doc.shape, label), false);
    MarkLines marks = lines.lines();
    marks.rowShown = false;
    marks.column = columnMarkAround(doc, headerGroupFirstColumn(doc.shape, label),
                                    m_window.overlayLayout().grid.y);
    marks.columnShown = true;
    lines.apply(marks);
}

void HeaderLabelController::openEditMenu(int label, const QPoint& globalPos) {
    const HouseDocument& doc = m_window.document();
    if (!isNameLabel(doc.shape, label)) return;
    // The command chosen applies to this label's requirement.
    m_window.setGridCursor(1, headerCursorColumn(doc.shape, label), false);
    m_window.menu(MenuCommand::EditMenu)->popup(globalPos);
}

void HeaderLabelController::showTip(int label) {
    const std::string tip = headerLabelTip(m_window.document(), label, m_window.isEnglish());
    if (tip.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), toQString(tip), m_window.headerLabel(label));
}

}  // namespace kuv

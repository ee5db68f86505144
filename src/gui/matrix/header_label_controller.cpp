/*
 * Connects the header labels' signals to the document, the cursor and the marking lines. Each
 * handler receives the label's number and looks up its column or caption from that. The handlers
 * that rename, select or open the menu commit a pending cell edit before they act. Those that move
 * the cursor do so inside holdWhile(), so that the marking lines don't follow the move.
 */
#include "gui/matrix/header_label_controller.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolTip>

#include "core/matrix/header_labels.h"
#include "core/presentation/texts.h"
#include "gui/calc/calculation_commands.h"
#include "gui/document/document_session.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/matrix/matrix_view.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

HeaderLabelController::HeaderLabelController(const Parts& parts, QObject* parent)
    : QObject(parent), m_parts(parts) {
    // Labels are numbered from 1, and the document's caption and colour lists are indexed by that
    // same number without an offset.
    for (int n = 1; n <= headerLabelCount; ++n) {
        HeaderLabel* label = parts.headerLabel(n);
        connect(label, &HeaderLabel::doubleClicked, this, &HeaderLabelController::rename);
        connect(label, &HeaderLabel::leftPressed, this, &HeaderLabelController::selectGroup);
        connect(label, &HeaderLabel::rightPressed, this, &HeaderLabelController::openEditMenu);
        connect(label, &HeaderLabel::hovered, this, &HeaderLabelController::showTip);
    }
}

void HeaderLabelController::rename(int label) {
    DocumentSession& session = m_parts.session;
    session.commitPendingEdit();
    const HouseDocument& doc = session.document();
    // Labels that don't stand for a name can't be renamed; a double click on them only commits the
    // pending edit.
    if (!isNameLabel(doc.shape, label)) return;
    HeaderLabel* widget = m_parts.headerLabel(label);
    // The label shows the background while its name is being typed.
    widget->setColors(toQColor(m_parts.presentation.theme().backgroundColor),
                      toQColor(doc.headerTextColors[static_cast<size_t>(label)]));
    const auto typed = m_parts.dialogs.inputText(texts::inputCaption, {},
                                                 doc.headerCaptions[static_cast<size_t>(label)]);
    // The marks are cleared only when a name was confirmed and the session reports success. A
    // cancelled dialog never reaches renameLabel().
    if (typed && session.renameLabel(label, *typed)) m_parts.calculation.clearMarks();
    // Back to the label's own colours, whatever was typed.
    widget->setColors(Qt::white, toQColor(doc.headerTextColors[static_cast<size_t>(label)]));
    // A tip still showing names the old caption.
    if (QToolTip::isVisible()) showTip(label);
}

void HeaderLabelController::selectGroup(int label) {
    if (label > 29) return;
    m_parts.session.commitPendingEdit();
    MarkLineOverlay& lines = m_parts.markLines;
    // The row lines go in either case, since a column group is being selected.
    lines.hideRow();
    m_parts.view.setFocus();
    // With the menu item unticked the click just removes the lines and focuses the view; the
    // cursor stays where it was.
    if (!m_parts.markEntireColumn->isChecked()) {
        lines.hideColumn();
        return;
    }
    const HouseDocument& doc = m_parts.session.document();
    // A place() call set off by this move would draw lines around the cursor's cell. It is held
    // back, and the group's own lines are applied below.
    lines.holdWhile([&] { m_parts.view.setCursorCell(1, headerCursorColumn(doc.shape, label)); });
    // Starts from the current lines so that the row rectangles are kept; only the row's visibility
    // and the column part are replaced.
    MarkLines marks = lines.lines();
    marks.rowShown = false;
    marks.column = columnMarkAround(doc, headerGroupFirstColumn(doc.shape, label), lines.gridTop());
    marks.columnShown = true;
    lines.apply(marks);
}

void HeaderLabelController::openEditMenu(int label, const QPoint& globalPos) {
    const HouseDocument& doc = m_parts.session.document();
    // Tested before the commit, so a right click on another label leaves a pending edit open.
    if (!isNameLabel(doc.shape, label)) return;
    m_parts.session.commitPendingEdit();
    // The command chosen applies to this label's requirement.
    m_parts.markLines.holdWhile(
        [&] { m_parts.view.setCursorCell(1, headerCursorColumn(doc.shape, label)); });
    // popup() returns at once, so the cursor has to be in the label's column already when a
    // command is chosen.
    m_parts.editMenu->popup(globalPos);
}

void HeaderLabelController::showTip(int label) {
    const std::string tip =
        headerLabelTip(m_parts.session.document(), label, m_parts.presentation.isEnglish());
    // An empty text means the label has no tip; one left over from a neighbouring label is taken
    // down.
    if (tip.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), toQString(tip), m_parts.headerLabel(label));
}

}  // namespace kuv

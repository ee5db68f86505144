#include "gui/roof/roof_focus_controller.h"

#include <QWidget>

#include "core/roof/marker_navigation.h"
#include "gui/document/document_session.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/roof/roof_canvas.h"

namespace kuv {

RoofFocusController::RoofFocusController(const Parts& parts, QObject* parent)
    : QObject(parent), m_parts(parts), m_switch(new QAction(&parts.window)) {
    // F6 is the desktop's key for the next pane; the grid uses neither it nor Shift+F6.
    m_switch->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    m_switch->setShortcutContext(Qt::WindowShortcut);
    parts.window.addAction(m_switch);
    connect(m_switch, &QAction::triggered, this, &RoofFocusController::switchFocus);
    connect(&parts.roof, &RoofCanvas::focusEntered, this, &RoofFocusController::landOnRoof);
    connect(&parts.roof, &RoofCanvas::gridRequested, this,
            [this] { m_parts.grid.setFocus(Qt::ShortcutFocusReason); });
    connect(&parts.presentation, &Presentation::themeChanged, this,
            &RoofFocusController::applyTheme);
    applyTheme();
}

void RoofFocusController::switchFocus() {
    if (m_parts.roof.hasFocus()) {
        m_parts.grid.setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // The edit in progress ends as it would on any command, before its editor loses the focus.
    m_parts.session.commitPendingEdit();
    m_parts.roof.setFocus(Qt::ShortcutFocusReason);
}

void RoofFocusController::landOnRoof() {
    if (m_parts.roof.focusedMarker() != 0) return;
    const DocumentShape& shape = m_parts.session.shape();
    const int above = markerAboveTechnical(
        technicalUnderColumn(shape, m_parts.session.cursorColumn()), shape.M());
    m_parts.roof.setFocusedMarker(above != 0 ? above : 1);
}

void RoofFocusController::applyTheme() {
    m_parts.roof.setFocusFrameColor(toQColor(m_parts.presentation.theme().textColor));
}

}  // namespace kuv

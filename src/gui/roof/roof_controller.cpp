/*
 * Answers the roof's signals, the brush panel and three menu commands. Changes go through the
 * session, and the session's signals lead back here to repaint the canvas, tick the brush boxes
 * and close the overview. Mouse and keys share one route for showing what a marker relates: a
 * press highlights two header labels and opens a tip, a release takes them away. m_shownMarker
 * remembers that such a press has opened a tip.
 */
#include "gui/roof/roof_controller.h"

#include <QAction>
#include <QCursor>
#include <QToolTip>

#include "core/matrix/layout_geometry.h"
#include "core/presentation/texts.h"
#include "core/roof/correlation_overview.h"
#include "gui/document/document_session.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/roof/brush_cursors.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/correlation_overview_window.h"
#include "gui/roof/roof_canvas.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/secondary_window.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

// The menus must be built by now: action() returns null before that, and bind() and
// markCorrelationOn() go straight through the pointer.
RoofController::RoofController(const Parts& parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts), m_markCorrelation(menus.action(MenuCommand::MarkCorrelation)) {
    DocumentSession* session = &parts.session;
    connect(&parts.brushes, &BrushPanel::brushClicked, this, &RoofController::brushClicked);
    connect(&parts.roof, &RoofCanvas::markerLeftPressed, this, &RoofController::markerLeftPressed);
    connect(&parts.roof, &RoofCanvas::markerHovered, this, &RoofController::markerHovered);
    connect(&parts.roof, &RoofCanvas::markerRightPressed, this,
            &RoofController::markerRightPressed);
    connect(&parts.roof, &RoofCanvas::rightReleased, this, &RoofController::rightReleased);
    connect(&parts.roof, &RoofCanvas::markerKeyPainted, this, &RoofController::markerKeyPainted);
    connect(&parts.roof, &RoofCanvas::namesKeyPressed, this, &RoofController::namesKeyPressed);
    connect(&parts.roof, &RoofCanvas::namesKeyReleased, this, &RoofController::rightReleased);
    connect(session, &DocumentSession::brushesChanged, this, &RoofController::syncBrushes);
    // The overview is a snapshot: whatever changes the correlations or the roof closes it.
    connect(session, &DocumentSession::roofChanged, this, [this] {
        // The canvas reads the correlations from the document while painting, so a repaint is all
        // it needs.
        m_parts.roof.update();
        closeOverview();
    });
    connect(session, &DocumentSession::technicalNameChanged, this, &RoofController::closeOverview);

    // bind() runs the before-command hook ahead of these handlers, so clearAll commits no edit
    // itself, unlike the painting and brush handlers, which do not come through the menus.
    menus.bind(MenuCommand::ClearCorrelations, this, [this] { clearAll(); });
    menus.bind(MenuCommand::PreviewCorrelations, this, [this] { showOverview(); });
    menus.bind(MenuCommand::MarkCorrelation, this, [this](bool checked) {
        if (checked) m_parts.dialogs.information(texts::rightClickShows);
    });
}

bool RoofController::markCorrelationOn() const { return m_markCorrelation->isChecked(); }

void RoofController::syncBrushes() { m_parts.brushes.setTicked(m_parts.session.document().brushes); }

void RoofController::brushClicked(Brush brush, bool ticked) {
    m_parts.session.commitPendingEdit();
    m_parts.session.setBrush(brush, ticked);
}

void RoofController::markerLeftPressed(int marker) {
    DocumentSession& session = m_parts.session;
    session.commitPendingEdit();
    m_parts.markLines.hideAll();
    const auto brush = tickedBrush(session.document());
    if (!brush) {
        m_parts.dialogs.error(texts::chooseBrushFirst);
        return;
    }
    paint(marker, *brush);
    // The pointer is chosen from the document, which paint() may just have changed, and no mouse
    // move need follow to refresh it.
    m_parts.roof.setCursor(markerCursor(markerPointer(session.document(), marker)));
}

void RoofController::markerKeyPainted(int marker, Brush brush) {
    m_parts.session.commitPendingEdit();
    m_parts.markLines.hideAll();
    paint(marker, brush);
}

void RoofController::paint(int marker, Brush brush) { m_parts.session.paintMarker(marker, brush); }

void RoofController::markerHovered(int marker) {
    const HouseDocument& doc = m_parts.session.document();
    m_parts.roof.setCursor(
        markerCursor(marker ? markerPointer(doc, marker) : MarkerPointer::Normal));
    if (marker == 0) return;
    m_parts.markLines.hideAll();
    if (markerState(doc, marker) == Correlation::None) return;
    if (markCorrelationOn())
        QToolTip::showText(QCursor::pos(),
                           toQString(texts::rightClickToView.pick(m_parts.presentation.isEnglish())),
                           &m_parts.roof);
    else
        QToolTip::hideText();
}

void RoofController::markerRightPressed(int marker, const QPoint& globalPos) {
    m_parts.markLines.hideAll();
    if (!markCorrelationOn()) return;
    const HouseDocument& doc = m_parts.session.document();
    const Correlation state = markerState(doc, marker);
    if (state == Correlation::None) return;
    const auto [p, q] = markerPair(marker, doc.shape.M());
    const QColor color = toQColor(state == Correlation::Positive ? colors::positiveMarker
                                                                 : colors::negativeMarker);
    // Requirement n has header label n + 1, the numbering removeHighlight relies on too: a pair of
    // 2 and 5 colours labels 3 and 6.
    m_parts.headerLabel(p + 1)->setHighlight(color);
    m_parts.headerLabel(q + 1)->setHighlight(color);
    QToolTip::showText(globalPos,
                       toDisplayText(correlationTip(doc, marker, m_parts.presentation.isEnglish())),
                       &m_parts.roof);
    // Set only when a tip has been shown; rightReleased hides no tip while this is 0.
    m_shownMarker = marker;
}

void RoofController::rightReleased(int marker) {
    // The highlight goes wherever the button is let go, but the tip is left alone when the release
    // falls between markers. m_shownMarker then stays set, and a later release on a marker hides
    // the tip.
    removeHighlight();
    if (marker != 0 && m_shownMarker != 0) {
        QToolTip::hideText();
        m_shownMarker = 0;
    }
}

void RoofController::namesKeyPressed(int marker) {
    // The tip goes where a pointer on the marker would put it.
    const QRect frame = m_parts.roof.focusFrame(marker);
    // Takes the right button's path, so the MarkCorrelation item must be ticked here as well, and
    // a marker without a correlation shows nothing.
    markerRightPressed(marker, m_parts.roof.mapToGlobal(frame.bottomRight()));
}

void RoofController::removeHighlight() {
    // Clears all the technical labels, not just the two that were coloured, so no record of the
    // pair is needed: with M = 4 these are labels 2 to 5.
    for (int label = 2; label <= m_parts.session.shape().M() + 1; ++label)
        m_parts.headerLabel(label)->clearHighlight();
    m_parts.session.resetNameLabelColors();
}

void RoofController::clearAll() {
    m_parts.markLines.hideAll();
    if (m_parts.dialogs.ask(texts::confirmClearCorrelations, MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return;
    m_parts.session.clearCorrelations();
}

void RoofController::showOverview() {
    // The old window is closed before m_overview is overwritten, since nothing here could reach it
    // afterwards.
    closeOverview();
    m_overview = new CorrelationOverviewWindow(
        correlationOverview(m_parts.session.document(), m_parts.presentation.isEnglish()),
        m_parts.presentation, m_parts.owner);
    showOverOwner(m_overview);
}

void RoofController::closeOverview() {
    // The QPointer turns null by itself when the window is destroyed, so a call without a window
    // does nothing.
    if (m_overview) m_overview->close();
}

}  // namespace kuv

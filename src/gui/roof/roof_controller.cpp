#include "gui/roof/roof_controller.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolTip>

#include "core/matrix/layout_geometry.h"
#include "core/presentation/texts.h"
#include "core/roof/correlation_overview.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/mark_line_overlay.h"
#include "gui/platform/qt_convert.h"
#include "gui/roof/brush_cursors.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/correlation_overview_window.h"
#include "gui/roof/roof_canvas.h"
#include "gui/window/main_window.h"

namespace kuv {

RoofController::RoofController(MainWindow& window, RoofCanvas& roof, BrushPanel& brushes)
    : QObject(&window), m_window(window), m_roof(roof), m_brushes(brushes) {
    connect(&brushes, &BrushPanel::brushClicked, this, &RoofController::brushClicked);
    connect(&roof, &RoofCanvas::markerLeftPressed, this, &RoofController::markerLeftPressed);
    connect(&roof, &RoofCanvas::markerHovered, this, &RoofController::markerHovered);
    connect(&roof, &RoofCanvas::markerRightPressed, this, &RoofController::markerRightPressed);
    connect(&roof, &RoofCanvas::rightReleased, this, &RoofController::rightReleased);

    m_window.bindCommand(MenuCommand::ClearCorrelations, this, [this] { clearAll(); });
    m_window.bindCommand(MenuCommand::PreviewCorrelations, this, [this] { showOverview(); });
    m_window.bindCommand(MenuCommand::MarkCorrelation, this, [this](bool checked) {
        if (checked) m_window.showInformation(texts::rightClickShows);
    });
}

bool RoofController::markCorrelationOn() const {
    return m_window.menuAction(MenuCommand::MarkCorrelation)->isChecked();
}

void RoofController::syncBrushes() { m_brushes.setTicked(m_window.document().brushes); }

void RoofController::brushClicked(Brush brush, bool ticked) {
    setBrush(m_window.document(), brush, ticked);
    syncBrushes();
}

void RoofController::markerLeftPressed(int marker) {
    m_window.markLines().hideAll();
    HouseDocument& doc = m_window.document();
    const auto brush = tickedBrush(doc);
    if (!brush) {
        m_window.showError(texts::chooseBrushFirst);
        return;
    }
    m_window.markModified();
    applyBrush(doc, marker, *brush);
    m_roof.update();
    m_roof.setCursor(markerCursor(markerPointer(doc, marker)));
    closeOverview();
}

void RoofController::markerHovered(int marker) {
    const HouseDocument& doc = m_window.document();
    m_roof.setCursor(markerCursor(marker ? markerPointer(doc, marker) : MarkerPointer::Normal));
    if (marker == 0) return;
    m_window.markLines().hideAll();
    if (markerState(doc, marker) == Correlation::None) return;
    if (markCorrelationOn())
        QToolTip::showText(QCursor::pos(), toQString(texts::rightClickToView.pick(m_window.isEnglish())),
                           &m_roof);
    else
        QToolTip::hideText();
}

void RoofController::markerRightPressed(int marker, const QPoint& globalPos) {
    m_window.markLines().hideAll();
    if (!markCorrelationOn()) return;
    const HouseDocument& doc = m_window.document();
    const Correlation state = markerState(doc, marker);
    if (state == Correlation::None) return;
    const auto [p, q] = markerPair(marker, doc.shape.M());
    const QColor color = toQColor(state == Correlation::Positive ? colors::positiveMarker
                                                                 : colors::negativeMarker);
    m_window.headerLabel(p + 1)->setHighlight(color);
    m_window.headerLabel(q + 1)->setHighlight(color);
    QToolTip::showText(globalPos, toDisplayText(correlationTip(doc, marker, m_window.isEnglish())),
                       &m_roof);
    m_shownMarker = marker;
}

void RoofController::rightReleased(int marker) {
    removeHighlight();
    if (marker != 0 && m_shownMarker != 0) {
        QToolTip::hideText();
        m_shownMarker = 0;
    }
}

void RoofController::removeHighlight() {
    HouseDocument& doc = m_window.document();
    for (int label = 2; label <= doc.shape.M() + 1; ++label) {
        doc.headerTextColors[static_cast<size_t>(label)] = colors::black;
        m_window.headerLabel(label)->clearHighlight();
    }
    m_window.refreshHeaderLabels();
}

void RoofController::clearAll() {
    m_window.markLines().hideAll();
    const bool en = m_window.isEnglish();
    const MessageAnswer answer = m_window.dialogs().message(
        {std::string(texts::captionWarning.pick(en)),
         std::string(texts::confirmClearCorrelations.pick(en)), MessageButtons::YesNo,
         MessageIcon::Warning, en});
    if (answer != MessageAnswer::Yes) return;
    clearCorrelations(m_window.document());
    m_window.markModified();
    m_roof.update();
    closeOverview();
}

void RoofController::showOverview() {
    closeOverview();
    m_overview = new CorrelationOverviewWindow(
        correlationOverview(m_window.document(), m_window.isEnglish()), m_window.theme(),
        m_window.isEnglish(), &m_window);
    m_overview->show();
}

void RoofController::closeOverview() {
    if (m_overview) m_overview->close();
}

}  // namespace kuv

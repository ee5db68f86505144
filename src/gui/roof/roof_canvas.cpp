/*
 * Paints the roof and translates mouse and key input into signals, without changing the document
 * itself. The placements handed to applyLayout serve painting, hit testing and the focus frame
 * alike, so what is seen and what is clicked agree. Marker colours are read from the document
 * during painting, so a changed correlation shows only after a repaint. Focus moves by mouse or
 * key go through moveFocusTo, which repaints, tells a screen reader and keeps the names signals
 * paired with the marker they were sent for.
 */
#include "gui/roof/roof_canvas.h"

#include <QAccessible>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gui/platform/qt_convert.h"

namespace kuv {

namespace {

// Must name the same keys as the names case in keyPressEvent, or a press would have no matching
// release.
bool isNamesKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Menu;
}

}  // namespace

RoofCanvas::RoofCanvas(const HouseDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    // Qt does not clear the background with this attribute, so paintEvent has to fill the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // Without tracking, move events would arrive only with a button held, and markerHovered would
    // miss plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void RoofCanvas::applyLayout(const Rect& rect, std::vector<Line> lattice,
                             std::vector<MarkerPlacement> markers) {
    setGeometry(toQRect(rect));
    // Another shape numbers its markers anew: the keys start over where they first land.
    const bool reshaped = markers.size() != m_markers.size();
    if (reshaped) m_focus = {};
    m_lattice = std::move(lattice);
    m_markers = std::move(markers);
    update();
    // A screen reader's children of the roof are others now.
    if (reshaped && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void RoofCanvas::setColors(const QColor& background, const QColor& line) {
    m_background = background;
    m_line = line;
    update();
}

void RoofCanvas::setFocusFrameColor(const QColor& color) {
    m_focusFrame = color;
    update();
}

void RoofCanvas::setFocusedMarker(int marker) {
    moveFocusTo(roofFocusOn(marker, m_document.shape.M()));
}

void RoofCanvas::moveFocusTo(const RoofFocus& focus) {
    // Marker 0 means there is no target, and a number above the laid-out count has no rectangle to
    // frame; in both cases the old focus stays.
    if (focus.marker == 0 || focus.marker > markerCount() || focus == m_focus) return;
    // Kept because the release signal must name the marker whose names are showing, after m_focus
    // has moved on.
    const int before = m_focus.marker;
    m_focus = focus;
    update();
    announceFocusedMarker();
    // The names shown while the key is held follow the frame.
    if (m_namesKeyDown && before != m_focus.marker) {
        emit namesKeyReleased(before);
        emit namesKeyPressed(m_focus.marker);
    }
}

QRect RoofCanvas::focusFrame(int marker) const {
    // A marker of 10 x 10 at (20, 20) gives a rectangle of 15 x 15 at (17, 17). A one-pixel pen
    // draws its right and bottom edges at 32, which leaves a gap of 2 pixels on every side.
    for (const MarkerPlacement& m : m_markers)
        if (m.index == marker) return toQRect(m.rect).adjusted(-3, -3, 2, 2);
    return {};
}

int RoofCanvas::markerAt(const QPoint& point) const {
    for (const MarkerPlacement& m : m_markers)
        if (toQRect(m.rect).contains(point)) return m.index;
    return 0;
}

QColor RoofCanvas::markerFill(int index) const {
    // Numbers start at 1, the document's list at 0. Index 0 wraps to a huge value, fails the
    // bounds check and counts as None, as does a marker the document has no entry for.
    const auto i = static_cast<size_t>(index - 1);
    const Correlation state =
        i < m_document.markers.size() ? m_document.markers[i] : Correlation::None;
    switch (state) {
        case Correlation::Positive: return toQColor(colors::positiveMarker);
        case Correlation::Negative: return toQColor(colors::negativeMarker);
        case Correlation::None: break;
    }
    return m_background;
}

void RoofCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The order matters: markers cover the lattice lines beneath them, and the focus frame goes on
    // top of both.
    p.fillRect(rect(), m_background);
    p.setPen(m_line);
    for (const Line& l : m_lattice) p.drawLine(l.x1, l.y1, l.x2, l.y2);
    for (const MarkerPlacement& m : m_markers) p.fillRect(toQRect(m.rect), markerFill(m.index));
    if (showsFocusFrame()) {
        p.setPen(QPen(m_focusFrame, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(focusFrame(m_focus.marker));
    }
}

void RoofCanvas::mousePressEvent(QMouseEvent* event) {
    const int marker = markerAt(event->position().toPoint());
    if (marker == 0) return;
    // The keys go on from the marker last clicked.
    setFocusedMarker(marker);
    if (event->button() == Qt::LeftButton) emit markerLeftPressed(marker);
    if (event->button() == Qt::RightButton)
        emit markerRightPressed(marker, event->globalPosition().toPoint());
}

void RoofCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Sent wherever the button is let go, with 0 off the markers, so that whatever the press
    // showed can be ended.
    if (event->button() == Qt::RightButton)
        emit rightReleased(markerAt(event->position().toPoint()));
}

void RoofCanvas::mouseMoveEvent(QMouseEvent* event) {
    emit markerHovered(markerAt(event->position().toPoint()));
}

void RoofCanvas::keyPressEvent(QKeyEvent* event) {
    // Read at each key press, since the document's shape can change between them.
    const int M = m_document.shape.M();
    const auto step = [&](RoofStep s) { moveFocusTo(moveRoofFocus(m_focus, s, M)); };
    const auto paint = [&](Brush brush) {
        if (m_focus.marker != 0) emit markerKeyPainted(m_focus.marker, brush);
    };
    switch (event->key()) {
        case Qt::Key_Left: step(RoofStep::Left); break;
        case Qt::Key_Right: step(RoofStep::Right); break;
        case Qt::Key_Up: step(RoofStep::Up); break;
        case Qt::Key_Down: step(RoofStep::Down); break;
        case Qt::Key_Plus:
        // The equals key counts as plus because many keyboards have both signs on it, and plus
        // would need Shift.
        case Qt::Key_Equal: paint(Brush::Positive); break;
        case Qt::Key_Minus: paint(Brush::Negative); break;
        case Qt::Key_Delete:
        case Qt::Key_Backspace: paint(Brush::Clear); break;
        case Qt::Key_Escape: emit gridRequested(); break;
        case Qt::Key_Space:
        case Qt::Key_Menu:
            // Held down, the key repeats: the names are shown once, until it is let go.
            if (!event->isAutoRepeat() && !m_namesKeyDown && m_focus.marker != 0) {
                m_namesKeyDown = true;
                emit namesKeyPressed(m_focus.marker);
            }
            break;
        // Keys not used here go to the base class, and the early return keeps them from being
        // accepted, so a parent widget can still get them.
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void RoofCanvas::keyReleaseEvent(QKeyEvent* event) {
    // A held key can produce repeated release events too; acting on them would end the names while
    // the key is still down.
    if (!isNamesKey(event) || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // The flag is already down if losing the focus ended the names, so the release is not
    // signalled twice.
    if (m_namesKeyDown) {
        m_namesKeyDown = false;
        emit namesKeyReleased(m_focus.marker);
    }
    event->accept();
}

void RoofCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Emitted before the announcement: RoofFocusController::landOnRoof answers it by choosing a
    // marker when none is focused yet, and with marker 0 nothing would be announced.
    emit focusEntered();
    update();
    announceFocusedMarker();
}

void RoofCanvas::announceFocusedMarker() {
    if (!QAccessible::isActive() || !hasFocus() || m_focus.marker == 0) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    // The child index counts from 0 and must match RoofAccessible::child, so marker 1 is child 0.
    event.setChild(m_focus.marker - 1);
    QAccessible::updateAccessibility(&event);
}

void RoofCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The names are shown only while the key is held on the roof.
    if (m_namesKeyDown) {
        m_namesKeyDown = false;
        emit namesKeyReleased(m_focus.marker);
    }
    emit focusLeft();
    update();
}

}  // namespace kuv

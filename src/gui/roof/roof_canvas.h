#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/matrix/house_document.h"
#include "core/matrix/layout_geometry.h"
#include "core/roof/correlation_editing.h"
#include "core/roof/marker_navigation.h"

namespace kuv {

// The roof above the technical requirements: the lattice and one marker per pair of technical
// requirements. The markers are painted here and found again by position.
// With the keyboard focus one marker is the focused one, framed: the arrow keys move the frame,
// "+", "-" and Delete ask to paint it, Space (or the Menu key) held asks to show what it relates,
// Escape asks to go back to the grid.
class RoofCanvas : public QWidget {
    Q_OBJECT
public:
    RoofCanvas(const HouseDocument& document, QWidget* parent = nullptr);

    const HouseDocument& document() const { return m_document; }
    // The language a screen reader is told the roof in: the interface's, as it is when asked.
    void setLanguageSource(std::function<bool()> isEnglish) { m_english = std::move(isEnglish); }
    bool speaksEnglish() const { return m_english && m_english(); }

    void applyLayout(const Rect& rect, std::vector<Line> lattice,
                     std::vector<MarkerPlacement> markers);
    void setColors(const QColor& background, const QColor& line);
    void setFocusFrameColor(const QColor& color);
    QColor lineColor() const { return m_line; }

    int markerCount() const { return static_cast<int>(m_markers.size()); }
    const std::vector<MarkerPlacement>& markers() const { return m_markers; }
    // The marker number under a point of the canvas, 0 when there is none.
    int markerAt(const QPoint& point) const;
    QColor markerFill(int index) const;

    // The marker the keys work on; 0 before the roof had the focus.
    int focusedMarker() const { return m_focus.marker; }
    void setFocusedMarker(int marker);
    // Where the focus frame is drawn around a marker, in canvas coordinates.
    QRect focusFrame(int marker) const;
    bool showsFocusFrame() const { return hasFocus() && m_focus.marker != 0; }

signals:
    void markerLeftPressed(int marker);
    void markerRightPressed(int marker, const QPoint& globalPos);
    void rightReleased(int marker);  // marker 0: released on the roof itself
    void markerHovered(int marker);  // marker 0: over the roof between markers
    void markerKeyPainted(int marker, Brush brush);
    void namesKeyPressed(int marker);
    void namesKeyReleased(int marker);
    void gridRequested();
    void focusEntered();
    void focusLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveFocusTo(const RoofFocus& focus);
    // Tells a screen reader that the keyboard's frame is on another marker.
    void announceFocusedMarker();

    const HouseDocument& m_document;
    std::vector<Line> m_lattice;
    std::vector<MarkerPlacement> m_markers;
    QColor m_background;
    QColor m_line;
    QColor m_focusFrame = Qt::black;
    RoofFocus m_focus;
    bool m_namesKeyDown = false;
    std::function<bool()> m_english;
};

}  // namespace kuv

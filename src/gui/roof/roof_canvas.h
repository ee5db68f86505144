#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

#include "core/matrix/house_document.h"
#include "core/matrix/layout_geometry.h"

namespace kuv {

// The roof above the technical requirements: the lattice and one marker per pair of technical
// requirements. The markers are painted here and found again by position.
class RoofCanvas : public QWidget {
    Q_OBJECT
public:
    RoofCanvas(const HouseDocument& document, QWidget* parent = nullptr);

    void applyLayout(const Rect& rect, std::vector<Line> lattice,
                     std::vector<MarkerPlacement> markers);
    void setColors(const QColor& background, const QColor& line);
    QColor lineColor() const { return m_line; }

    int markerCount() const { return static_cast<int>(m_markers.size()); }
    const std::vector<MarkerPlacement>& markers() const { return m_markers; }
    // The marker number under a point of the canvas, 0 when there is none.
    int markerAt(const QPoint& point) const;
    QColor markerFill(int index) const;

signals:
    void markerLeftPressed(int marker);
    void markerRightPressed(int marker, const QPoint& globalPos);
    void rightReleased(int marker);  // marker 0: released on the roof itself
    void markerHovered(int marker);  // marker 0: over the roof between markers

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const HouseDocument& m_document;
    std::vector<Line> m_lattice;
    std::vector<MarkerPlacement> m_markers;
    QColor m_background;
    QColor m_line;
};

}  // namespace kuv

#pragma once

#include <QObject>
#include <QPointer>

#include "core/roof/correlation_editing.h"
#include "gui/roof/correlation_overview_window.h"

namespace kuv {

class BrushPanel;
class MainWindow;
class RoofCanvas;

// Painting correlations with the brushes, showing which two requirements a correlation links,
// clearing the roof, and the overview of all correlations.
class RoofController : public QObject {
    Q_OBJECT
public:
    RoofController(MainWindow& window, RoofCanvas& roof, BrushPanel& brushes);

    void brushClicked(Brush brush, bool ticked);
    void markerLeftPressed(int marker);
    void markerHovered(int marker);
    void markerRightPressed(int marker, const QPoint& globalPos);
    void rightReleased(int marker);
    // Takes the correlation highlight off the technical requirement labels.
    void removeHighlight();
    void clearAll();
    void showOverview();
    void closeOverview();
    CorrelationOverviewWindow* overview() const { return m_overview; }
    // Brings the brush boxes in step with the document (after a document was read).
    void syncBrushes();

private:
    bool markCorrelationOn() const;

    MainWindow& m_window;
    RoofCanvas& m_roof;
    BrushPanel& m_brushes;
    int m_shownMarker = 0;  // the marker whose tip a right click shows
    QPointer<CorrelationOverviewWindow> m_overview;
};

}  // namespace kuv

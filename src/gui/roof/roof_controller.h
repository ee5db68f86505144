#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "core/roof/correlation_editing.h"
#include "gui/roof/correlation_overview_window.h"

namespace kuv {

class BrushPanel;
class DocumentSession;
class HeaderLabel;
class MarkLineOverlay;
class MenuActions;
class Presentation;
class RoofCanvas;
class UserDialogs;

// Painting correlations with the brushes, showing which two requirements a correlation links,
// clearing the roof, and the overview of all correlations.
class RoofController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        RoofCanvas& roof;
        BrushPanel& brushes;
        MarkLineOverlay& markLines;
        std::function<HeaderLabel*(int)> headerLabel;
        QWidget* owner;  // of the overview window
    };
    RoofController(const Parts& parts, MenuActions& menus, QObject* parent);

    void brushClicked(Brush brush, bool ticked);
    void markerLeftPressed(int marker);
    // "+", "-" or Delete on the focused marker: painted as a click with that brush would, whichever
    // brush box is ticked, and without changing the boxes.
    void markerKeyPainted(int marker, Brush brush);
    void markerHovered(int marker);
    void markerRightPressed(int marker, const QPoint& globalPos);
    void rightReleased(int marker);
    // The names key held on the focused marker does what the right button held on it does.
    void namesKeyPressed(int marker);
    // Takes the correlation highlight off the technical requirement labels.
    void removeHighlight();
    void clearAll();
    void showOverview();
    void closeOverview();
    CorrelationOverviewWindow* overview() const { return m_overview; }
    // Brings the brush boxes in step with the document.
    void syncBrushes();

private:
    bool markCorrelationOn() const;
    void paint(int marker, Brush brush);

    Parts m_parts;
    QAction* m_markCorrelation;
    int m_shownMarker = 0;  // the marker whose tip a right click shows
    QPointer<CorrelationOverviewWindow> m_overview;
};

}  // namespace kuv

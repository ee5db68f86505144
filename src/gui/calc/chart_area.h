#pragma once

#include <QObject>
#include <QPlainTextEdit>

#include "core/calc/index_charts.h"
#include "core/matrix/layout_geometry.h"

class QAction;

namespace kuv {

class DocumentSession;
class IndexChart;
class MenuActions;
class Presentation;

// The place beside the roof: the two index charts, which a double click enlarges to the middle
// of the screen and back, or the project description box instead of them, as the View menu says.
class ChartArea : public QObject {
    Q_OBJECT
public:
    ChartArea(DocumentSession& session, const Presentation& presentation, MenuActions& menus,
              const ScreenMetrics& screen, QWidget* canvas);

    // The roof moved or changed size: the docked charts and the box follow it.
    void applyLayout(const Rect& roof);
    void toggleEnlarged();
    void showCharts(bool shown);
    void showDescription(bool shown);

    IndexChart* satisfactionChart() const { return m_upper; }
    IndexChart* evaluationChart() const { return m_lower; }
    QPlainTextEdit* descriptionBox() const { return m_description; }
    // The charts are docked exactly while the upper one stands at the top.
    bool isEnlarged() const;

signals:
    // A right-button release over a chart, which ends the requirement names' highlight.
    void rightReleased();

private:
    void refreshContent();
    void applyColors();
    void applyFonts();
    void showTip();
    void fillDescriptionIfEmpty();
    void takeDescription();
    void descriptionTyped();

    DocumentSession& m_session;
    const Presentation& m_presentation;
    const ScreenMetrics& m_screen;
    QAction* m_chartItem;
    QAction* m_descriptionItem;
    IndexChart* m_upper;
    IndexChart* m_lower;
    QPlainTextEdit* m_description;
    ChartPlacement m_docked;
    bool m_settingDescription = false;
};

}  // namespace kuv

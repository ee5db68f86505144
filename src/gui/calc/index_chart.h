#pragma once

#include <QChartView>

#include "core/calc/index_charts.h"

class QBarCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace kuv {

// One of the two small line charts beside the roof: the index of each rating role on a fixed
// 0..1 axis, one yellow line, a title and no legend.
class IndexChart : public QChartView {
    Q_OBJECT
public:
    explicit IndexChart(QWidget* parent = nullptr);

    void setContent(const IndexChartContent& content);
    void setColors(const QColor& background, const QColor& border, const QColor& text);
    void setFonts(const QString& face, int titleSize, int axisSize);
    // The same, made smaller where title and captions would not fit in `height`.
    void setFontsWithin(const QString& face, int titleSize, int axisSize, int height);
    // Takes exactly this place, however small.
    void place(const QRect& where);
    void setBorderShown(bool shown);

    QString title() const;
    QStringList labels() const;
    // The categories as drawn: names shortened to their category's width.
    QStringList shownLabels() const;
    QList<QPointF> points() const;
    int titleSize() const;
    bool borderShown() const { return m_borderShown; }

signals:
    void doubleClicked();
    void mouseMoved();
    void rightReleased();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The names as the categories show them, each shortened to its category's width.
    void applyLabels();

    QStringList m_names;  // the categories' names, whole
    QLineSeries* m_series;
    QBarCategoryAxis* m_labels;
    QValueAxis* m_values;
    QColor m_border;
    bool m_borderShown = false;
};

}  // namespace kuv

#pragma once

#include <QChartView>
#include <array>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QValueAxis;

namespace kuv {

// A bar chart of the comparison window: old and new percentages of each shown role, side by
// side, on a fixed 0..100 axis.
class ComparisonChart : public QChartView {
    Q_OBJECT
public:
    ComparisonChart(const QColor& oldColor, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSeriesName(int series, const QString& name);
    // One category per role, with the old and the new value of each.
    void setBars(const QStringList& categories, const QList<qreal>& oldValues,
                 const QList<qreal>& newValues);
    void setShaded(bool shaded);
    void setValueLabelsShown(bool shown);
    void setLegendShown(bool shown);
    void setDivisions(int divisions);
    void setColors(const QColor& background, const QColor& text);
    void setFonts(const QString& face, int titleSize, int axisSize);

    QStringList categories() const;
    QList<qreal> values(int series) const;
    QString seriesName(int series) const;
    // Whether the legend shows the series (a series without a name has no entry).
    bool isInLegend(int series) const;
    // Whether every category label fits under its category, where Qt Charts shows it.
    bool categoriesFit() const;
    int divisions() const;

private:
    void paintBars();
    void showNamedMarkers();
    // The category labels take the axis font, made smaller where one would not fit.
    void fitCategories();
    QSize categoryBox() const;

    QBarSeries* m_series;
    std::array<QBarSet*, 2> m_sets{};
    std::array<QColor, 2> m_colors;
    QBarCategoryAxis* m_categories;
    QValueAxis* m_values;
    bool m_shaded = false;
    QFont m_axisFont;
};

}  // namespace kuv

/*
 * Draws old and new percentages side by side as a bar chart, one bar set for each of the two
 * series and one category for each pair of bars. The sets and axes are created once in the
 * constructor; later calls replace only their values, names, fonts or colours. Category labels
 * need extra care: whenever the plot area, the categories or the fonts change, fitCategories picks
 * a size at which they fit. The reading methods at the end answer from the chart objects
 * themselves, not from copies.
 */
#include "gui/calc/comparison_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontInfo>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>
#include <algorithm>

#include "gui/presentation/text_fit.h"

namespace kuv {

ComparisonChart::ComparisonChart(const QColor& oldColor, QWidget* parent)
    : QChartView(new QChart, parent),  // the view owns it; its default chart would leak
      m_series(new QBarSeries),
      m_colors{oldColor, QColor(0xFF, 0x00, 0x00)},
      m_categories(new QBarCategoryAxis),
      m_values(new QValueAxis) {
    // Index 0 is the old series and 1 the new one; m_colors and the legend markers are matched to
    // the sets by this order.
    for (QBarSet*& set : m_sets) {
        set = new QBarSet(QString());
        m_series->append(set);
    }
    QChart* chart = this->chart();
    chart->addSeries(m_series);
    chart->addAxis(m_categories, Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);
    // A series can only be attached to an axis the chart already holds, so addSeries and addAxis
    // come first.
    m_series->attachAxis(m_categories);
    m_series->attachAxis(m_values);
    m_series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    m_series->setLabelsFormat(QStringLiteral("@value"));
    // Upright, the values of two neighbouring bars never run into each other.
    m_series->setLabelsAngle(-90);
    // The fixed range keeps bar heights comparable whatever values are set.
    m_values->setRange(0, 100);
    m_values->setTitleText(QStringLiteral("(%)"));
    m_values->setLabelFormat(QStringLiteral("%d"));
    m_categories->setTruncateLabels(false);
    m_values->setTruncateLabels(false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setDivisions(1);
    paintBars();
    showNamedMarkers();
    // Qt Charts hides a category label that would run into its neighbour.
    connect(chart, &QChart::plotAreaChanged, this, &ComparisonChart::fitCategories);
}

void ComparisonChart::setTitle(const QString& title) { chart()->setTitle(title); }

// Takes 0 or 1; at() throws for any other index. Naming a series also makes its legend marker
// appear, and an empty name hides it.
void ComparisonChart::setSeriesName(int series, const QString& name) {
    m_sets.at(static_cast<size_t>(series))->setLabel(name);
    showNamedMarkers();
}

void ComparisonChart::showNamedMarkers() {
    // Until new data are opened their series has no name: the legend shows no empty square.
    const QList<QLegendMarker*> markers = chart()->legend()->markers(m_series);
    for (int i = 0; i < markers.size() && i < static_cast<int>(m_sets.size()); ++i)
        markers[i]->setVisible(!m_sets[static_cast<size_t>(i)]->label().isEmpty());
}

// Reuses the two sets, so names and colours survive; the old values are removed first, or the new
// ones would be added behind them.
void ComparisonChart::setBars(const QStringList& categories, const QList<qreal>& oldValues,
                              const QList<qreal>& newValues) {
    m_categories->clear();
    m_categories->append(categories);
    for (size_t i = 0; i < m_sets.size(); ++i) {
        QBarSet* set = m_sets[i];
        set->remove(0, set->count());
        set->append(i == 0 ? oldValues : newValues);
    }
    fitCategories();
}

// The room for one label: a plot 600 wide with 5 categories gives 600 / 5 - 4 = 116. The height of
// 10000 is there so that only the width limits the font. Without categories the size is invalid,
// with a width of -1, which makes fitCategories stop.
QSize ComparisonChart::categoryBox() const {
    const int count = static_cast<int>(m_categories->count());
    if (count == 0) return {};
    // Labels are centred under their category, a little apart from the next.
    return {static_cast<int>(chart()->plotArea().width()) / count - 4, 10000};
}

// Gives all categories one common font, the smallest that any of them needs. The search starts
// from m_axisFont and not from the font in use, so the labels grow back when the chart gets wider.
void ComparisonChart::fitCategories() {
    const QSize box = categoryBox();
    if (box.width() <= 0) return;
    QFont font = m_axisFont;
    for (const QString& category : m_categories->categories()) {
        const QFont fitted = fittedFont(m_axisFont, category, box, Qt::AlignHCenter);
        if (QFontInfo(fitted).pixelSize() < QFontInfo(font).pixelSize()) font = fitted;
    }
    // A new label font can change the plot area, whose signal calls this method again; skipping an
    // unchanged font lets that come to rest.
    if (m_categories->labelsFont() != font) m_categories->setLabelsFont(font);
}

// Checks the font in use against the current box; true when there are no categories.
bool ComparisonChart::categoriesFit() const {
    const QSize box = categoryBox();
    const QStringList categories = m_categories->categories();
    return std::all_of(categories.begin(), categories.end(), [&](const QString& category) {
        return textFits(m_categories->labelsFont(), category, box, Qt::AlignHCenter);
    });
}

void ComparisonChart::setShaded(bool shaded) {
    m_shaded = shaded;
    paintBars();
}

void ComparisonChart::paintBars() {
    for (size_t i = 0; i < m_sets.size(); ++i) {
        const QColor color = m_colors[i];
        if (!m_shaded) {
            m_sets[i]->setBrush(color);
            m_sets[i]->setPen(QPen(color.darker(130)));
            continue;
        }
        // A lit face and a shaded side give the bars their depth.
        QLinearGradient shade(0, 0, 1, 0);
        // Object mode measures the gradient from 0 to 1 across each bar, so it runs from the left
        // edge to the right one at any bar width.
        shade.setCoordinateMode(QGradient::ObjectMode);
        shade.setColorAt(0, color.lighter(140));
        shade.setColorAt(0.6, color);
        shade.setColorAt(1, color.darker(170));
        m_sets[i]->setBrush(shade);
        m_sets[i]->setPen(QPen(color.darker(200)));
    }
}

void ComparisonChart::setValueLabelsShown(bool shown) { m_series->setLabelsVisible(shown); }

void ComparisonChart::setLegendShown(bool shown) { chart()->legend()->setVisible(shown); }

// Five divisions need six ticks, at 0, 20, 40, 60, 80 and 100. One division leaves only the ticks
// at 0 and 100 and hides the grid lines. Fewer than one is not possible, as the axis needs at
// least two ticks.
void ComparisonChart::setDivisions(int divisions) {
    m_values->setTickCount(divisions + 1);
    m_values->setGridLineVisible(divisions > 1);
}

void ComparisonChart::setColors(const QColor& background, const QColor& text) {
    chart()->setBackgroundBrush(background);
    chart()->setTitleBrush(text);
    chart()->legend()->setLabelColor(text);
    m_categories->setLabelsBrush(text);
    m_values->setLabelsBrush(text);
    m_values->setTitleBrush(text);
    for (QBarSet* set : m_sets) set->setLabelColor(text);
    // The view paints its own background behind the chart, so it needs the same colour.
    setBackgroundBrush(background);
}

void ComparisonChart::setFonts(const QString& face, int titleSize, int axisSize) {
    QFont title(face);
    title.setPointSize(titleSize);
    chart()->setTitleFont(title);
    QFont axis(face);
    axis.setPointSize(axisSize);
    // The requested font is kept unreduced, as the starting point for each later fitting. The
    // category axis gets its font only through fitCategories.
    m_axisFont = axis;
    m_values->setLabelsFont(axis);
    m_values->setTitleFont(axis);
    chart()->legend()->setFont(axis);
    fitCategories();
}

QStringList ComparisonChart::categories() const { return m_categories->categories(); }

QList<qreal> ComparisonChart::values(int series) const {
    QList<qreal> values;
    const QBarSet* set = m_sets.at(static_cast<size_t>(series));
    for (int i = 0; i < set->count(); ++i) values << set->at(i);
    return values;
}

QString ComparisonChart::seriesName(int series) const {
    return m_sets.at(static_cast<size_t>(series))->label();
}

// An index past the last marker answers false, and so does a series whose marker is hidden for
// want of a name.
bool ComparisonChart::isInLegend(int series) const {
    const QList<QLegendMarker*> markers = chart()->legend()->markers(m_series);
    return series < markers.size() && markers[series]->isVisible();
}

int ComparisonChart::divisions() const { return m_values->tickCount() - 1; }

}  // namespace kuv

#include "gui/calc/index_chart.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>

#include "gui/platform/qt_convert.h"

namespace kuv {

IndexChart::IndexChart(QWidget* parent)
    : QChartView(new QChart, parent),  // the view owns it; its default chart would leak
      m_series(new QLineSeries),
      m_labels(new QBarCategoryAxis),
      m_values(new QValueAxis) {
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    chart->addSeries(m_series);
    chart->addAxis(m_labels, Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);
    m_series->attachAxis(m_labels);
    m_series->attachAxis(m_values);
    m_series->setColor(QColor(0xFF, 0xFF, 0x00));
    m_series->setPointsVisible(true);
    // Only the 0 and the 1 mark: the indexes are fractions of the best rating.
    m_values->setRange(0, 1);
    m_values->setTickCount(2);
    m_values->setLabelFormat(QStringLiteral("%g"));
    m_values->setGridLineVisible(false);
    m_labels->setGridLineVisible(false);
    // Names are shortened to their category's width by applyLabels: a long competitor name is not
    // printed over its neighbours, while the fixed caption of the target stays whole.
    m_labels->setTruncateLabels(false);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    // The charts take exactly the place they are given, however small.
    setMinimumSize(1, 1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void IndexChart::setContent(const IndexChartContent& content) {
    // Each change makes the chart lay itself out again: only what differs is set.
    const QString title = toQString(content.title);
    if (chart()->title() != title) chart()->setTitle(title);
    QStringList labels;
    // Categories must be distinct: roles without a name still get a place of their own.
    for (size_t i = 0; i < content.labels.size(); ++i) {
        QString label = toQString(content.labels[i]);
        while (labels.contains(label)) label += QLatin1Char(' ');
        labels << label;
    }
    m_names = labels;
    applyLabels();
    QList<QPointF> points;
    for (size_t i = 0; i < content.values.size(); ++i)
        points << QPointF(static_cast<double>(i), content.values[i]);
    if (m_series->points() != points) m_series->replace(points);
    // A screen reader gets the chart as words: its title, and each role with its index.
    setAccessibleName(title);
    QStringList values;
    for (qsizetype i = 0; i < points.size() && i < m_names.size(); ++i)
        values << m_names[i].trimmed() + QLatin1String(": ") + QString::number(points[i].y(), 'f', 3);
    setAccessibleDescription(values.join(QLatin1String("; ")));
}

void IndexChart::setColors(const QColor& background, const QColor& border, const QColor& text) {
    m_border = border;
    chart()->setBackgroundBrush(background);
    chart()->setBackgroundPen(m_borderShown ? QPen(border) : QPen(Qt::NoPen));
    chart()->setPlotAreaBackgroundVisible(false);
    chart()->setTitleBrush(text);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(m_labels),
                                static_cast<QAbstractAxis*>(m_values)}) {
        axis->setLabelsBrush(text);
        axis->setLinePenColor(border);
    }
    setBackgroundBrush(background);
}

void IndexChart::setFonts(const QString& face, int titleSize, int axisSize) {
    QFont title(face);
    title.setPointSize(std::max(1, titleSize));
    chart()->setTitleFont(title);
    QFont axis(face);
    axis.setPointSize(std::max(1, axisSize));
    m_labels->setLabelsFont(axis);
    m_values->setLabelsFont(axis);
    // The hidden legend still measures the series' name; in the default face a Chinese name
    // would load a fallback font for nothing.
    chart()->legend()->setFont(axis);
    applyLabels();
}

void IndexChart::setFontsWithin(const QString& face, int titleSize, int axisSize, int height) {
    setFonts(face, titleSize, axisSize);
    if (height <= 0) return;  // no place yet
    // Docked beside a low roof, the chart would grow taller than its place (and over the grid's
    // first row) to make room for its title and captions: they get smaller instead.
    // The plot keeps room for its 0 and 1 marks one above the other, or Qt hides the 1.
    const auto needed = [this] {
        return chart()->minimumSize().height() + QFontMetrics(m_values->labelsFont()).height();
    };
    while (needed() > height && axisSize > 4) {
        titleSize = std::max(4, titleSize - 1);
        --axisSize;
        setFonts(face, titleSize, axisSize);
    }
}

void IndexChart::place(const QRect& where) {
    // The view raises its minimum to what its chart asks; the place given wins.
    setMinimumSize(1, 1);
    setGeometry(where);
}

void IndexChart::setBorderShown(bool shown) {
    m_borderShown = shown;
    chart()->setBackgroundPen(shown ? QPen(m_border) : QPen(Qt::NoPen));
}

QString IndexChart::title() const { return chart()->title(); }

QStringList IndexChart::labels() const { return m_names; }

QStringList IndexChart::shownLabels() const { return m_labels->categories(); }

void IndexChart::applyLabels() {
    if (m_names.isEmpty()) return;
    const QRectF plot = chart()->plotArea();
    const qreal category =
        (plot.width() > 0 ? plot.width() : QWidget::width() * 0.8) / qreal(m_names.size());
    const QFontMetrics metrics(m_labels->labelsFont());
    QStringList shown;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        QString label = m_names[i];
        // The last category is the target, whose caption is the program's own.
        if (i + 1 < m_names.size())
            label = metrics.elidedText(label, Qt::ElideRight, std::max(8, int(category) - 4));
        while (shown.contains(label)) label += QLatin1Char(' ');
        shown << label;
    }
    if (m_labels->categories() != shown) {
        m_labels->clear();
        m_labels->append(shown);
    }
}

QList<QPointF> IndexChart::points() const { return m_series->points(); }

int IndexChart::titleSize() const { return chart()->titleFont().pointSize(); }

void IndexChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // The view raises its own minimum to what the chart would like; the docked place is smaller
    // than that at large font sizes, and the place wins.
    setMinimumSize(1, 1);
    applyLabels();
}

void IndexChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void IndexChart::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    emit mouseMoved();
}

void IndexChart::mouseReleaseEvent(QMouseEvent* event) {
    QChartView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) emit rightReleased();
}

}  // namespace kuv

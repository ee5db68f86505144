/*
 * Shows a robustness report as a table of rank ranges under a verdict, with a box to choose the
 * spread. Nothing is analysed here: a new spread goes out as a signal, and the owner answers
 * through showReport, which stores the report, refills the table and sets the texts. A table row
 * is an index into the stored report, which is how a click finds its requirement. The chart column
 * holds no text; its ranks travel as item data to the delegate that paints them.
 */
#include "gui/calc/robustness_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "core/presentation/deployment_texts.h"
#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

namespace {

// The order is shared with texts::robustnessHeaders, whose labels are applied by position; a
// column added here needs its header at the same place there.
enum Column { Number, Name, Rank, Best, Worst, TopThree, Range, ColumnCount };

// Where a line's range chart reads its ranks.
constexpr int kRankRole = Qt::UserRole;
constexpr int kBestRole = Qt::UserRole + 1;
constexpr int kWorstRole = Qt::UserRole + 2;
constexpr int kCountRole = Qt::UserRole + 3;  // how many requirements are ranked

// A rank range drawn on a track of all ranks, the first at the left: the top three shaded, the
// ranks the requirement reaches as a bar, its rank now as a dot. A chart this small is a few
// painter calls; a chart library would cost a chart object per line.
class RankRangeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every rank gets an equal slot. On an area 168 wide with 12 ranks a slot is 14: best 2 and
    // worst 4 give a bar from 15 to 55, and rank 3 puts the dot at 35, the middle of the third
    // slot.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The invalid index lets the base class draw background and selection without any item
        // content, so the chart lies on top of the usual highlight.
        QStyledItemDelegate::paint(painter, option, QModelIndex());
        const int count = index.data(kCountRole).toInt();
        // A cell without the role reads as 0; leaving here also keeps the division below from a
        // zero count.
        if (count < 1) return;
        const QRectF area = QRectF(option.rect).adjusted(6, 3, -6, -3);
        const double step = area.width() / count;
        // Ranks start at 1, so rank 1 begins at the left edge of the track.
        const auto left = [&](int rank) { return area.left() + (rank - 1) * step; };
        const double middle = area.center().y();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // On a selected line the highlight is the background: the chart takes the line's text
        // colour there.
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QColor text =
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        QColor shade = selected ? text : option.palette.color(QPalette::Highlight);
        shade.setAlpha(40);
        // With fewer than three ranks the shading ends with the track instead of running past it.
        painter->fillRect(QRectF(left(1), area.top(), std::min(3, count) * step, area.height()),
                          shade);
        painter->setPen(QPen(text, 1));
        painter->drawLine(QPointF(area.left(), middle), QPointF(area.right(), middle));
        const int best = index.data(kBestRole).toInt(), worst = index.data(kWorstRole).toInt();
        const QColor bar = selected ? text : option.palette.color(QPalette::Highlight);
        painter->setPen(Qt::NoPen);
        painter->setBrush(bar);
        // Both end ranks belong to the range, hence the + 1: a requirement that never moves still
        // gets a bar one slot wide, less a pixel at each side.
        painter->drawRoundedRect(
            QRectF(left(best) + 1, middle - 3, (worst - best + 1) * step - 2, 6), 3, 3);
        const int rank = index.data(kRankRole).toInt();
        // On a selected line the bar already has the text colour, so the dot takes a darkened
        // highlight to stand out from it.
        painter->setBrush(selected ? option.palette.color(QPalette::Highlight).darker(160) : text);
        const double radius = std::min(4.5, area.height() / 2);
        painter->drawEllipse(QPointF(left(rank) + step / 2, middle), radius, radius);
        // The view paints its other cells with the same painter, so pen, brush and antialiasing
        // must not leak out.
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {160, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

}  // namespace

RobustnessWindow::RobustnessWindow(const Presentation& presentation, QWidget* owner)
    : SecondaryWindow(owner, presentation, LanguageSwitch::Retranslates),
      m_presentation(presentation),
      m_spreadCaption(new QLabel(this)),
      m_spread(new QDoubleSpinBox(this)),
      m_verdict(new QLabel(this)),
      m_table(new QTableWidget(0, ColumnCount, this)),
      m_hint(new QLabel(this)),
      m_close(new QPushButton(this)) {
    resize(720, 480);
    setMinimumSize(480, 320);

    // The range comes before the value, because a spin box clamps what it is given to the range in
    // force.
    m_spread->setRange(0.1, 10);
    m_spread->setDecimals(1);
    m_spread->setSingleStep(0.5);
    m_spread->setValue(defaultRobustnessSpread);
    m_spread->setLocale(QLocale::c());     // a point, as in every number of the House
    m_spread->setKeyboardTracking(false);  // a number being typed is tried once it is complete
    m_spreadCaption->setBuddy(m_spread);
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_hint->setWordWrap(true);

    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    // The view does not take ownership of a column delegate; the table as parent is what deletes
    // it.
    m_table->setItemDelegateForColumn(Range, new RankRangeDelegate(m_table));
    m_table->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(Range, QHeaderView::Fixed);
    m_table->setColumnWidth(Range, 180);
    m_table->setWordWrap(false);

    auto* spreadRow = new QHBoxLayout;
    spreadRow->addWidget(m_spreadCaption);
    spreadRow->addWidget(m_spread);
    spreadRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_hint, 1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(spreadRow);
    layout->addWidget(m_verdict);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    setTabOrder(m_spread, m_table);
    setTabOrder(m_table, m_close);
    // Focus given to the window lands in the table, so the arrow keys work as soon as it opens.
    setFocusProxy(m_table);

    connect(m_spread, &QDoubleSpinBox::valueChanged, this, &RobustnessWindow::spreadChanged);
    // Return arrives only through cellActivated, a plain click through cellClicked. Where the
    // style activates on a click, one gesture can emit the same request twice, so a receiver must
    // bear repeats.
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) { activate(row); });
    connect(m_table, &QTableWidget::cellActivated, this, [this](int row, int) { activate(row); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    followLook([this] { retranslate(); });
}

// Both languages of the verdict are kept, so a change of language only swaps the text and needs no
// new analysis. The members must be set first, since fillTable and retranslate read them.
void RobustnessWindow::showReport(RobustnessReport report, std::string verdictZh,
                                  std::string verdictEn) {
    m_report = std::move(report);
    m_verdictZh = std::move(verdictZh);
    m_verdictEn = std::move(verdictEn);
    fillTable();
    retranslate();
}

void RobustnessWindow::fillTable() {
    // Read before the row count changes, because removing rows can move the current cell.
    const int current = m_table->currentRow();
    const int count = static_cast<int>(m_report.technicals.size());
    m_table->setRowCount(count);
    const auto cell = [this](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(column == Name ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // The table owns the item and deletes the one it replaces, so refilling leaks nothing.
        m_table->setItem(row, column, item);
        return item;
    };
    for (int row = 0; row < count; ++row) {
        const RankRange& r = m_report.technicals[static_cast<size_t>(row)];
        cell(row, Number, QString::number(r.technical));
        const QString name = oneLineText(r.name);
        cell(row, Name, name)->setToolTip(name);
        cell(row, Rank, QString::number(r.rank));
        cell(row, Best, QString::number(r.bestRank));
        cell(row, Worst, QString::number(r.worstRank));
        cell(row, TopThree, QStringLiteral("%1/%2").arg(r.topThreeCount).arg(m_report.changes));
        QTableWidgetItem* range = cell(row, Range, QString());
        range->setData(kRankRole, r.rank);
        range->setData(kBestRole, r.bestRank);
        range->setData(kWorstRole, r.worstRank);
        range->setData(kCountRole, count);
    }
    // Name and Range are left out: one stretches over the remaining width, the other is fixed.
    for (const int column : {Number, Rank, Best, Worst, TopThree})
        m_table->resizeColumnToContents(column);
    // The position is kept, not the requirement: with row 7 current and 5 rows left, row 4 becomes
    // current. On the first fill the -1 of an empty table becomes row 0.
    if (count > 0) m_table->setCurrentCell(std::clamp(current, 0, count - 1), Name);
}

// Sets only what depends on the language; the cells hold numbers and the document's own names and
// stay as they are. The hint about activating a line is blank while there are no lines.
void RobustnessWindow::retranslate() {
    const bool en = m_presentation.isEnglish();
    setWindowTitle(toQString(texts::robustnessCaption.pick(en)));
    m_spreadCaption->setText(toQString(texts::robustnessSpread.pick(en)));
    m_verdict->setText(toQString(en ? m_verdictEn : m_verdictZh));
    QStringList headers;
    for (const TextPair& header : texts::robustnessHeaders) headers << toQString(header.pick(en));
    m_table->setHorizontalHeaderLabels(headers);
    m_hint->setText(m_report.technicals.empty() ? QString()
                                                : toQString(texts::robustnessHint.pick(en)));
    m_close->setText(toQString(texts::robustnessClose.pick(en)));
}

// The row is translated through the report because it need not equal the requirement's number: the
// first line may well be requirement 3.
void RobustnessWindow::activate(int row) {
    if (row < 0 || row >= static_cast<int>(m_report.technicals.size())) return;
    emit technicalActivated(m_report.technicals[static_cast<size_t>(row)].technical);
}

}  // namespace kuv

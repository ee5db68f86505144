/*
 * Lets the user judge requirements in pairs, one combo box per pair, and shows the weights that
 * follow. A choice goes into m_judgements, recompute() completes the judgements into m_completion,
 * and retranslate() words the boxes, the consistency line and the warning from that result.
 * fillTables() has to run before either of them, because it creates the cells and boxes they write
 * to. Pairs are addressed by positions a < b in m_named; a new list therefore goes through
 * follow(), which rebuilds both tables.
 */
#include "gui/calc/pairwise_weighting_window.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "core/base/formatted_text.h"
#include "core/base/number_text.h"
#include "core/presentation/texts.h"
#include "core/presentation/weighting_texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/presentation/window_colors.h"

namespace kuv {

namespace {

// The values of Saaty's scale in the order of texts::weighingScale: 9 down to 1/9.
double scaleValue(int item) {
    // Item 0 gives step 8 and the value 9, item 8 gives step 0 and 1, item 9 gives step -1 and
    // 1/2, item 16 gives step -8 and 1/9. The values fall from item to item, which the search and
    // the insertion in fillTables() rely on.
    const int step = 8 - item;  // 8 .. -8
    return step >= 0 ? step + 1.0 : 1.0 / (1 - step);
}
// Eight values above 1, the 1 itself and eight fractions.
constexpr int kScaleItems = 17;
// The first line of every box, for a pair left without a judgement.
constexpr int kNotGivenItem = 0;
// Stored as the data of the first line. It cannot be mistaken for a judgement on the scale, since
// those values are above zero.
constexpr double kNotGiven = 0;


QString weighingText(std::string_view pattern, auto... values) {
    return QString::fromStdString(formattedText(pattern, values...));
}

// The order matches the translated result headers; the last name is the number of columns.
enum ResultColumn { WeighNumber, WeighName, WeighPriority, WeighNow, WeighNew, WeighColumns };

}  // namespace

PairwiseWeightingWindow::PairwiseWeightingWindow(const Presentation& presentation,
                                                 std::vector<WeighedRequirement> named,
                                                 const PairwiseJudgements& judgements,
                                                 QWidget* owner)
    : SecondaryWindow(owner, presentation, LanguageSwitch::Retranslates),
      m_presentation(presentation),
      m_named(std::move(named)),
      m_judgements(judgements),
      m_intro(new QLabel(this)),
      m_pairs(new QTableWidget(this)),
      m_results(new QTableWidget(0, WeighColumns, this)),
      m_consistency(new QLabel(this)),
      m_warning(new QLabel(this)),
      m_apply(new QPushButton(this)),
      m_close(new QPushButton(this)) {
    resize(1100, 600);
    setMinimumSize(720, 400);
    m_intro->setWordWrap(true);
    m_warning->setWordWrap(true);
    m_consistency->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_pairs->setColumnCount(3);
    m_pairs->verticalHeader()->hide();
    m_pairs->setSelectionMode(QAbstractItemView::NoSelection);
    m_pairs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes from one judgement box to the next, not through the names.
    m_pairs->setFocusPolicy(Qt::NoFocus);
    // With the table's own key navigation Tab would move between cells instead of leaving for the
    // next widget.
    m_pairs->setTabKeyNavigation(false);
    m_pairs->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pairs->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_pairs->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_results->verticalHeader()->hide();
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setWordWrap(false);
    m_results->horizontalHeader()->setSectionResizeMode(WeighName, QHeaderView::Stretch);
    // Has to come before the focus proxy, which needs the first box, and before recompute(), which
    // writes into the result cells.
    fillTables();

    auto* results = new QVBoxLayout;
    results->addWidget(m_results, 1);
    results->addWidget(m_consistency);
    results->addWidget(m_warning);
    auto* tables = new QHBoxLayout;
    tables->addWidget(m_pairs, 1);
    tables->addLayout(results, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_intro);
    layout->addLayout(tables, 1);
    layout->addLayout(buttons);
    setTabOrder(m_pairs, m_results);
    setTabOrder(m_results, m_apply);
    setTabOrder(m_apply, m_close);
    // A setFocus() on the window goes to the first pair's box. With fewer than two requirements
    // there is no box and no proxy is set.
    if (QWidget* first = judgementBox(0, 1)) setFocusProxy(first);

    connect(m_apply, &QPushButton::clicked, this, &PairwiseWeightingWindow::applyRequested);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    setAutoFillBackground(true);
    followTheme([this](const ThemeColors&) { applyTheme(); });
    applyFont();
    recompute();
    connect(&presentation, &Presentation::fontSizeChanged, this,
            &PairwiseWeightingWindow::applyFont);
    connect(&presentation, &Presentation::languageChanged, this, [this] {
        applyFont();  // each language has its face
        retranslate();
    });
}

void PairwiseWeightingWindow::fillTables() {
    const int n = static_cast<int>(m_named.size());
    // The boxes of an earlier set of requirements go with their rows.
    m_pairs->setRowCount(0);
    m_results->setRowCount(0);
    // One row for each unordered pair: 4 requirements give 4 * 3 / 2 = 6 rows.
    m_pairs->setRowCount(n * (n - 1) / 2);
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            const int row = pairRow(a, b);
            auto* left = new QTableWidgetItem(oneLineText(m_named[static_cast<size_t>(a)].name));
            auto* right = new QTableWidgetItem(oneLineText(m_named[static_cast<size_t>(b)].name));
            left->setToolTip(left->text());
            right->setToolTip(right->text());
            m_pairs->setItem(row, 0, left);
            m_pairs->setItem(row, 2, right);
            // A screen reader reads the table's cells, not the boxes in them: the middle cell
            // says the pair and its judgement (see retranslate).
            m_pairs->setItem(row, 1, new QTableWidgetItem);
            auto* box = new QComboBox(m_pairs);
            box->setFocusPolicy(Qt::StrongFocus);
            // A screen reader names the box by the pair it judges.
            box->setAccessibleName(left->text() + QStringLiteral(" – ") + right->text());
            box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            // The lines are added without text and carry their value as item data; retranslate()
            // gives them their words.
            box->addItem(QString(), kNotGiven);
            for (int item = 0; item < kScaleItems; ++item)
                box->addItem(QString(), scaleValue(item));
            // A judgement written elsewhere (a pairs file) may lie between the scale's steps: it
            // keeps its own line, in its place, rather than being moved to the nearest step.
            const double value = m_judgements.value(a, b);
            int at = kNotGivenItem;
            if (m_judgements.isGiven(a, b)) {
                at = -1;
                // Compared with a tolerance, as a fraction such as 1/3 may arrive with a slightly
                // different last digit.
                for (int item = kNotGivenItem + 1; at < 0 && item < box->count(); ++item)
                    if (std::fabs(box->itemData(item).toDouble() - value) < 1e-9) at = item;
                if (at < 0) {
                    at = kNotGivenItem + 1;
                    while (at < box->count() && box->itemData(at).toDouble() > value) ++at;
                    box->insertItem(at, toQString(judgementText(value)), value);
                }
            }
            // Set before the signal is connected, so filling the box does not count as a choice
            // and does not start recompute() on half-built tables.
            box->setCurrentIndex(at);
            // The positions captured here stay right because a new list rebuilds the boxes.
            connect(box, &QComboBox::currentIndexChanged, this,
                    [this, a, b, box] { judgementChosen(a, b, box); });
            // A box reached by Tab below the visible lines scrolls into view; see eventFilter.
            box->installEventFilter(this);
            // The table takes ownership of the box and removes it together with its row.
            m_pairs->setCellWidget(row, 1, box);
        }
    }

    m_results->setRowCount(n);
    for (int k = 0; k < n; ++k) {
        const WeighedRequirement& r = m_named[static_cast<size_t>(k)];
        const auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(column == WeighName ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignCenter);
            m_results->setItem(k, column, item);
        };
        cell(WeighNumber, QString::number(r.number));
        cell(WeighName, oneLineText(r.name));
        // This cell and the one for the new importance are created empty, because recompute() sets
        // their text without testing for a missing item.
        cell(WeighPriority, {});
        cell(WeighNow, toQString(r.importance));
        cell(WeighNew, {});
    }

}

void PairwiseWeightingWindow::follow(std::vector<WeighedRequirement> named,
                                     const PairwiseJudgements& judgements) {
    // Asked before the tables are rebuilt, since the box that has the focus is removed with its
    // row.
    QWidget* focused = focusWidget();
    const bool boxFocused = focused && qobject_cast<QComboBox*>(focused);
    m_named = std::move(named);
    m_judgements = judgements;
    // The old proxy is one of the boxes about to go; the new first box takes its place after the
    // fill.
    setFocusProxy(nullptr);
    fillTables();
    if (QWidget* first = judgementBox(0, 1)) setFocusProxy(first);
    recompute();
    // The focus returns only if a box had it and this window is the active one, so a change made
    // while the user works in another window does not pull the focus here. It goes to the first
    // pair, not to the pair that had it.
    if (boxFocused && isActiveWindow()) setFocus();
}

int PairwiseWeightingWindow::pairRow(int a, int b) const {
    // Rows run through the pairs (0,1), (0,2), ..., (0,n-1), (1,2), ...
    const int n = static_cast<int>(m_named.size());
    // The rows before block a number a * n - a * (a + 1) / 2, and b - a - 1 counts within the
    // block. For n = 4 the pair (1, 3) gives 4 - 1 + 1 = 4, after the rows 0 to 2 of requirement 0
    // and row 3 for (1, 2).
    return a * n - a * (a + 1) / 2 + (b - a - 1);
}

QComboBox* PairwiseWeightingWindow::judgementBox(int a, int b) const {
    const int n = static_cast<int>(m_named.size());
    // A pair in the wrong order, or one beyond the list, gives null rather than the box of some
    // other row.
    if (a < 0 || b <= a || b >= n) return nullptr;
    return qobject_cast<QComboBox*>(m_pairs->cellWidget(pairRow(a, b), 1));
}

// Rests on the priorities of the last recompute(), so it is current only after that has run.
std::vector<double> PairwiseWeightingWindow::importances() const {
    return importancesFromPriorities(m_completion.weighting.priorities);
}

// The importances in force do not enter the weighing, so the text is changed without recomputing
// and without touching the boxes.
void PairwiseWeightingWindow::setCurrentImportances(const std::vector<std::string>& importances) {
    for (size_t k = 0; k < importances.size() && k < m_named.size(); ++k) {
        m_named[k].importance = importances[k];
        m_results->item(static_cast<int>(k), WeighNow)->setText(toQString(importances[k]));
    }
}

void PairwiseWeightingWindow::judgementChosen(int a, int b, QComboBox* box) {
    if (box->currentIndex() == kNotGivenItem)
        m_judgements.forget(a, b);
    else
        m_judgements.set(a, b, box->currentData().toDouble());
    // One changed judgement can alter the estimates of other pairs, so the whole table is worked
    // out again.
    recompute();
}

void PairwiseWeightingWindow::recompute() {
    m_completion = completeJudgements(m_judgements);
    const std::vector<double>& priorities = m_completion.weighting.priorities;
    const std::vector<double> importance = importances();
    for (size_t k = 0; k < m_named.size(); ++k) {
        const int row = static_cast<int>(k);
        // A requirement without a priority gets blank cells, which also clears figures left from
        // an earlier state.
        const bool weighed = k < priorities.size() && k < importance.size();
        m_results->item(row, WeighPriority)
            ->setText(weighed ? toQString(fixedText(priorities[k], 3)) : QString());
        m_results->item(row, WeighNew)
            ->setText(weighed ? toQString(fixedText(importance[k], 1)) : QString());
    }
    // An estimated pair is told apart from a judgement given: in italics.
    // Only the box's own text: its list of choices stays upright.
    QFont estimated, upright;
    estimated.setItalic(true);
    upright.setItalic(false);
    for (int a = 0; a < static_cast<int>(m_named.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(m_named.size()); ++b)
            if (QComboBox* box = judgementBox(a, b)) {
                // The fonts carry just the italic setting, so face and size still come from the
                // window. The plain QFont() takes back italics set earlier.
                box->setFont(m_judgements.isGiven(a, b) ? QFont() : estimated);
                // The list would inherit the box's italics; an explicit italic = false on its own
                // font prevents that.
                box->view()->setFont(upright);
            }
    m_apply->setEnabled(isWeighed());
    for (const int column : {WeighNumber, WeighPriority, WeighNow, WeighNew})
        m_results->resizeColumnToContents(column);
    // Comes last, as the estimates, the consistency line and the warning are worded from the new
    // m_completion.
    retranslate();
}

void PairwiseWeightingWindow::retranslate() {
    const bool en = m_presentation.isEnglish();
    setWindowTitle(toQString(texts::weighingCaption.pick(en)));
    m_intro->setText(toQString(texts::weighingIntro.pick(en)));
    QStringList pairHeaders, resultHeaders;
    for (const TextPair& h : texts::weighingPairHeaders) pairHeaders << toQString(h.pick(en));
    for (const TextPair& h : texts::weighingResultHeaders) resultHeaders << toQString(h.pick(en));
    m_pairs->setHorizontalHeaderLabels(pairHeaders);
    m_results->setHorizontalHeaderLabels(resultHeaders);
    for (int row = 0; row < m_pairs->rowCount(); ++row) {
        auto* box = qobject_cast<QComboBox*>(m_pairs->cellWidget(row, 1));
        if (!box) continue;
        // First resets the line for each pair, so an estimate that no longer applies disappears;
        // the loop over the estimated pairs then writes the present ones.
        box->setItemText(kNotGivenItem, toQString(texts::weighingNotGiven.pick(en)));
        for (int item = kNotGivenItem + 1, step = 0; item < box->count(); ++item) {
            // Scale steps take their words; a value of its own keeps its number.
            const bool onScale = step < kScaleItems && std::fabs(box->itemData(item).toDouble() -
                                                                 scaleValue(step)) < 1e-9;
            if (onScale) box->setItemText(item, toQString(texts::weighingScale[step++].pick(en)));
        }
    }
    for (const EstimatedPair& e : m_completion.estimated)
        if (QComboBox* box = judgementBox(e.first, e.second))
            box->setItemText(kNotGivenItem,
                             weighingText(texts::weighingEstimated.pick(en),
                                          fixedText(e.value, 3).c_str()));
    // Runs after both passes over the boxes, because it copies the text each box now shows.
    for (int row = 0; row < m_pairs->rowCount(); ++row) {
        auto* box = qobject_cast<QComboBox*>(m_pairs->cellWidget(row, 1));
        QTableWidgetItem* cell = m_pairs->item(row, 1);
        if (box && cell)
            cell->setData(Qt::AccessibleTextRole,
                          box->accessibleName() + (en ? QStringLiteral(": ") : QStringLiteral("：")) +
                              box->currentText());
    }
    m_pairs->resizeColumnToContents(1);
    const PairwiseWeighting& weighting = m_completion.weighting;
    m_consistency->setText(isWeighed() ? weighingText(texts::weighingConsistency.pick(en),
                                                      weighting.lambdaMax,
                                                      weighting.consistencyIndex,
                                                      weighting.consistencyRatio)
                                       : QString());
    // Judgements that do not yet link the requirements count as inconsistent too, so that warning
    // also appears in red.
    const bool inconsistent =
        !isWeighed() || weighting.consistencyRatio > acceptedConsistencyRatio;
    if (!isWeighed()) {
        QStringList unlinked;
        for (const int k : m_completion.unconnected)
            unlinked << (en ? QStringLiteral("\"%1\"") : QStringLiteral("“%1”"))
                            .arg(oneLineText(m_named[static_cast<size_t>(k)].name));
        // The c_str() pointers refer to temporaries that live until the end of this full
        // expression, so the call must not be split with the pointers kept in variables. front()
        // needs a list that is not empty.
        m_warning->setText(weighingText(
            texts::weighingUnlinked.pick(en), oneLineText(m_named.front().name).toStdString().c_str(),
            unlinked.join(en ? QStringLiteral(", ") : QStringLiteral("、")).toStdString().c_str()));
    } else if (inconsistent && weighting.mostInconsistent) {
        const auto [a, b] = *weighting.mostInconsistent;
        m_warning->setText(
            weighingText(texts::weighingInconsistent.pick(en),
                         oneLineText(m_named[static_cast<size_t>(a)].name).toStdString().c_str(),
                         oneLineText(m_named[static_cast<size_t>(b)].name).toStdString().c_str()));
    } else {
        m_warning->setText(toQString(texts::weighingConsistent.pick(en)));
    }
    QPalette warning = m_warning->palette();
    // The other branch takes the window's own text colour, which undoes the red of an earlier
    // warning. The label's palette is set explicitly and does not follow the window by itself.
    warning.setColor(QPalette::WindowText, inconsistent ? QColor(Qt::red).darker(130)
                                                        : palette().color(QPalette::WindowText));
    m_warning->setPalette(warning);
    m_apply->setText(toQString(texts::weighingApply.pick(en)));
    m_close->setText(toQString(texts::weighingClose.pick(en)));
}

void PairwiseWeightingWindow::applyTheme() {
    const ThemeColors& theme = m_presentation.theme();
    setWindowColors(*this, toQColor(theme.backgroundColor), toQColor(theme.textColor));
    retranslate();  // the warning's colour stands against the new background
}

void PairwiseWeightingWindow::applyFont() {
    // Set on the window, from which the tables, labels and boxes inherit the face and size they do
    // not set themselves.
    setFont(QFont(toQString(texts::fontFace.pick(m_presentation.isEnglish())),
                  m_presentation.fontSize()));
}

bool PairwiseWeightingWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box && event->type() == QEvent::Wheel) {
        // The wheel scrolls the list of pairs; a judgement passed under the pointer stays as it
        // was chosen.
        QCoreApplication::sendEvent(m_pairs->viewport(), event);
        // Returning true keeps the wheel event from the box, which would otherwise change its
        // judgement.
        return true;
    }
    // Looks up the row by its widget, since a box does not know its row. The event is not
    // consumed, so the box still receives its focus.
    if (box && event->type() == QEvent::FocusIn)
        for (int row = 0; row < m_pairs->rowCount(); ++row)
            if (m_pairs->cellWidget(row, 1) == box)
                m_pairs->scrollTo(m_pairs->model()->index(row, 1));
    return SecondaryWindow::eventFilter(watched, event);
}

}  // namespace kuv

/*
 * Shows a calculation method in input controls, reads it back from them and compares two technical
 * rankings in a table. A change in a control first updates which parts are enabled and then emits
 * choiceChanged; the owner answers through showPreview, which keeps both rankings, fills the table
 * and writes the verdict. The position of an item in the scale and normalisation boxes is its
 * index in the core arrays, and reading, showing and translating depend on that shared order. The
 * kept rankings let the verdict be worded again without ranking anew.
 */
#include "gui/calc/method_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

namespace {

// A caption as a screen reader's name for the box beside it: without the Alt letter's "&" and
// the closing colon.
QString boxName(const QString& caption) {
    // With "&Scale: " the ampersand goes first, then the loop takes the space and the colon one at
    // a time, leaving "Scale". The full-width colon of Chinese text is taken off in the same way.
    QString name = caption;
    name.remove(QLatin1Char('&'));
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

// The preview's columns.
namespace preview {
// The order is also that of the texts array in fillTable() and of the translated headers, so a new
// column has to be added in all three places.
enum Column { Number, Name, ImportanceNow, RankNow, ImportanceThen, RankThen, ColumnCount };
}

// The scale box offers the named scales, then a scale of the user's own.
constexpr int kCustomScale = static_cast<int>(namedScales.size());

}  // namespace

MethodWindow::MethodWindow(const Presentation& presentation, QWidget* owner)
    : SecondaryWindow(owner, presentation, LanguageSwitch::Retranslates),
      m_presentation(presentation),
      m_scaleCaption(new QLabel(this)),
      m_scale(new QComboBox(this)),
      m_customScale(new QLineEdit(this)),
      m_normaliseCaption(new QLabel(this)),
      m_normalise(new QComboBox(this)),
      m_strengthCaption(new QLabel(this)),
      m_strength(new QDoubleSpinBox(this)),
      m_verdict(new QLabel(this)),
      m_table(new QTableWidget(0, preview::ColumnCount, this)),
      m_apply(new QPushButton(this)),
      m_close(new QPushButton(this)) {
    resize(720, 480);
    setMinimumSize(480, 320);
    // Added in the order of namedScales: chosen() uses the box's index directly as the array
    // index.
    for (const RelationshipScale& scale : namedScales) m_scale->addItem(toQString(scaleText(scale)));
    m_scale->addItem(QString());  // "Custom", in the language shown
    // The items are empty here and get their texts by position in retranslate().
    for (int n = 0; n < static_cast<int>(allNormalisations.size()); ++n) m_normalise->addItem({});
    m_customScale->setPlaceholderText(QStringLiteral("4.5-2-0.5"));
    m_strength->setRange(minRoofStrength, maxRoofStrength);
    m_strength->setDecimals(2);
    m_strength->setSingleStep(0.1);
    m_strength->setLocale(QLocale::c());  // a point, as in every number of the House
    // Without keyboard tracking valueChanged waits until typing is finished, by Enter or by
    // leaving the box, so the rankings are not worked out for each digit.
    m_strength->setKeyboardTracking(false);
    m_scaleCaption->setBuddy(m_scale);
    m_normaliseCaption->setBuddy(m_normalise);
    m_strengthCaption->setBuddy(m_strength);
    m_verdict->setWordWrap(true);

    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(preview::Name, QHeaderView::Stretch);
    m_table->setWordWrap(false);

    auto* choices = new QGridLayout;
    choices->addWidget(m_scaleCaption, 0, 0);
    choices->addWidget(m_scale, 0, 1);
    choices->addWidget(m_customScale, 0, 2);
    choices->addWidget(m_normaliseCaption, 1, 0);
    choices->addWidget(m_normalise, 1, 1, 1, 2);
    choices->addWidget(m_strengthCaption, 2, 0);
    choices->addWidget(m_strength, 2, 1);
    choices->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(choices);
    layout->addWidget(m_verdict);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    setTabOrder(m_scale, m_customScale);
    setTabOrder(m_customScale, m_normalise);
    setTabOrder(m_normalise, m_strength);
    setTabOrder(m_strength, m_table);
    setTabOrder(m_table, m_apply);
    setTabOrder(m_apply, m_close);
    // A setFocus() on the window lands in the scale box, which is how the controller puts the user
    // at the first choice.
    setFocusProxy(m_scale);

    // The parts are enabled before the signal goes out, so a listener finds Apply and the custom
    // box already in step with the new choice.
    const auto changed = [this] {
        enableParts();
        emit choiceChanged();
    };
    connect(m_scale, &QComboBox::currentIndexChanged, this, changed);
    connect(m_customScale, &QLineEdit::textChanged, this, changed);
    connect(m_normalise, &QComboBox::currentIndexChanged, this, changed);
    connect(m_strength, &QDoubleSpinBox::valueChanged, this, changed);
    connect(m_apply, &QPushButton::clicked, this, &MethodWindow::applyRequested);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // Registered once the controls exist, as retranslate() writes to nearly all of them.
    followLook([this] { retranslate(); });
    enableParts();
}

std::optional<CalculationMethod> MethodWindow::chosen() const {
    CalculationMethod method;
    const int scale = m_scale->currentIndex();
    // An index below kCustomScale is a named scale. Anything else, a box without a selection (-1)
    // included, is read from the typed text, and text that parseScale refuses leaves no method at
    // all.
    if (scale >= 0 && scale < kCustomScale) {
        method.scale = namedScales[static_cast<size_t>(scale)];
    } else {
        const std::optional<RelationshipScale> typed =
            parseScale(toStdString(m_customScale->text().trimmed()));
        if (!typed) return std::nullopt;
        method.scale = *typed;
    }
    // The clamp turns the -1 of a box without a selection into 0, so the array is not read out of
    // its range.
    method.normalise =
        allNormalisations[static_cast<size_t>(std::clamp(m_normalise->currentIndex(), 0, 2))];
    // The strength is taken even while its box is disabled, so it stays part of the method under
    // every normalisation.
    method.roofStrength = m_strength->value();
    return method;
}

void MethodWindow::showMethod(const CalculationMethod& method) {
    // Each setter below would otherwise emit choiceChanged with the controls half old and half
    // new. As the blocked signals also skip the changed handler, enableParts() is called by hand
    // at the end.
    const QSignalBlocker scale(m_scale), custom(m_customScale), normalise(m_normalise),
        strength(m_strength);
    // For a scale that is not among the named ones, find gives end(), whose distance from begin()
    // is the number of named scales. That is kCustomScale, so the custom item is selected without
    // a special case.
    const auto named = std::find(namedScales.begin(), namedScales.end(), method.scale);
    m_scale->setCurrentIndex(static_cast<int>(named - namedScales.begin()));
    m_customScale->setText(named == namedScales.end() ? toQString(scaleText(method.scale))
                                                      : QString());
    const auto n = std::find(allNormalisations.begin(), allNormalisations.end(), method.normalise);
    m_normalise->setCurrentIndex(static_cast<int>(n - allNormalisations.begin()));
    m_strength->setValue(method.roofStrength);
    enableParts();
}

void MethodWindow::showPreview(std::vector<TechnicalStanding> now,
                               std::vector<TechnicalStanding> then) {
    // Both lists are kept because retranslate() counts the moved ranks again when the look
    // changes.
    m_now = std::move(now);
    m_then = std::move(then);
    fillTable();
    retranslate();
}

void MethodWindow::fillTable() {
    const int count = static_cast<int>(m_now.size());
    m_table->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const TechnicalStanding& a = m_now[static_cast<size_t>(row)];
        // Rows pair up by position: entry k of both lists has to be the same technical
        // requirement. Where the second list has no such row, b is null and the last two columns
        // are blank.
        const TechnicalStanding* b =
            row < static_cast<int>(m_then.size()) ? &m_then[static_cast<size_t>(row)] : nullptr;
        const QString name = oneLineText(a.name);
        const QString texts[] = {QString::number(a.technical),
                                 name,
                                 toQString(a.absolute),
                                 QString::number(a.rank),
                                 b ? toQString(b->absolute) : QString(),
                                 b ? QString::number(b->rank) : QString()};
        // The column number serves as the index into texts.
        for (int column = 0; column < preview::ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(column == preview::Name ? Qt::AlignLeft | Qt::AlignVCenter
                                                  : Qt::AlignCenter);
            if (column == preview::Name) item->setToolTip(name);
            // A rank the method moves stands out.
            if (column == preview::RankThen && b && b->rank != a.rank) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table takes ownership of the item and deletes the one that stood in this cell,
            // so refilling does not pile up items.
            m_table->setItem(row, column, item);
        }
    }
    // Name is left out because it stretches over the width these columns leave free.
    for (const int column : {preview::Number, preview::ImportanceNow, preview::RankNow,
                             preview::ImportanceThen, preview::RankThen})
        m_table->resizeColumnToContents(column);
}

void MethodWindow::retranslate() {
    const bool en = m_presentation.isEnglish();
    setWindowTitle(toQString(texts::methodWindowCaption.pick(en)));
    m_scaleCaption->setText(toQString(texts::methodScaleLabel.pick(en)));
    // Just the custom item changes with the language; the named scales keep the text made from
    // their values.
    m_scale->setItemText(kCustomScale, toQString(texts::methodCustomScale.pick(en)));
    m_normaliseCaption->setText(toQString(texts::methodNormaliseLabel.pick(en)));
    // The positions 0, 1 and 2 must match the order of allNormalisations, by which chosen() turns
    // the index back into a value.
    m_normalise->setItemText(0, toQString(texts::methodNormaliseNone.pick(en)));
    m_normalise->setItemText(1, toQString(texts::methodNormaliseLyman.pick(en)));
    m_normalise->setItemText(2, toQString(texts::methodNormaliseWasserman.pick(en)));
    m_strengthCaption->setText(toQString(texts::methodStrengthLabel.pick(en)));
    // The captions label the choices (their buddies, which a screen reader on Linux is told as
    // the "labelled by" relation: a combo box's name there is its current item). The typed
    // scale has no caption of its own.
    m_customScale->setAccessibleName(boxName(m_scaleCaption->text()) + QStringLiteral(" (") +
                                     toQString(texts::methodCustomScale.pick(en)) +
                                     QStringLiteral(")"));
    QStringList headers;
    for (const TextPair& header : texts::methodHeaders) headers << toQString(header.pick(en));
    m_table->setHorizontalHeaderLabels(headers);
    m_apply->setText(toQString(texts::methodApply.pick(en)));
    m_close->setText(toQString(texts::methodClose.pick(en)));

    QString verdict;
    // An unreadable scale is reported first, as no second ranking exists then whatever the
    // document holds. An empty ranking for today comes next, and ranks are compared only when
    // neither applies.
    if (!chosen()) {
        verdict = toQString(texts::methodScaleRefused.pick(en));
    } else if (m_now.empty()) {
        verdict = toQString(texts::methodRefusedValue.pick(en));
    } else {
        // Counts requirements whose rank differs, not exchanges: ranks 1, 2, 3 becoming 2, 1, 3
        // give moved = 2.
        int moved = 0;
        for (size_t k = 0; k < m_now.size() && k < m_then.size(); ++k)
            if (m_now[k].rank != m_then[k].rank) ++moved;
        verdict = moved == 0 ? toQString(texts::methodSameRanking.pick(en))
                             : toQString(texts::methodOtherRanking.pick(en)) +
                                   QString::number(moved) + toQString(texts::methodMoved.pick(en));
    }
    m_verdict->setText(verdict);
}

// Runs after each change, whether the user's or showMethod()'s. The typed scale is open just for
// the custom item, the roof strength just for Wasserman, and Apply while chosen() gives a method.
// The comparison for the strength needs the enum's value to equal its position in the box.
void MethodWindow::enableParts() {
    m_customScale->setEnabled(m_scale->currentIndex() == kCustomScale);
    m_strength->setEnabled(m_normalise->currentIndex() ==
                           static_cast<int>(Normalisation::Wasserman));
    m_apply->setEnabled(chosen().has_value());
}

}  // namespace kuv

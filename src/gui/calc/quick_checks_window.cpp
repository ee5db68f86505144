/*
 * Lists the quick findings one per line, with a summary above and a hint below, and emits the cell
 * of the line the user activates. The findings are kept as data and every text is built from them,
 * so a new set of findings and a language change both go through the same rebuild. List row and
 * index in the findings are the same number, which the activation relies on.
 */
#include "gui/calc/quick_checks_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/presentation/check_texts.h"
#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/presentation/window_colors.h"

namespace kuv {

QuickChecksWindow::QuickChecksWindow(const Presentation& presentation, QWidget* owner)
    : SecondaryWindow(owner, presentation, LanguageSwitch::Retranslates),
      m_presentation(presentation),
      m_summary(new QLabel(this)),
      m_list(new QListWidget(this)),
      m_hint(new QLabel(this)),
      m_close(new QPushButton(this)) {
    resize(560, 320);

    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setWordWrap(true);
    m_summary->setWordWrap(true);
    m_hint->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_hint, 1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    setTabOrder(m_list, m_close);
    setFocusProxy(m_list);

    // Setting the current row from code raises neither signal, so rebuilding the list does not
    // move the grid's cursor.
    connect(m_list, &QListWidget::itemClicked, this, &QuickChecksWindow::activate);
    connect(m_list, &QListWidget::itemActivated, this, &QuickChecksWindow::activate);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    setAutoFillBackground(true);
    followTheme([this](const ThemeColors&) { applyTheme(); });
    // Until the first findings arrive this shows the text for an empty result.
    applyFont();
    retranslate();
    connect(&presentation, &Presentation::fontSizeChanged, this, &QuickChecksWindow::applyFont);
    connect(&presentation, &Presentation::languageChanged, this, [this] {
        applyFont();  // each language has its face
        retranslate();
    });
}

void QuickChecksWindow::showFindings(std::vector<QuickFinding> findings) {
    m_findings = std::move(findings);
    retranslate();
}

void QuickChecksWindow::retranslate() {
    const bool en = m_presentation.isEnglish();
    setWindowTitle(toQString(texts::checksCaption.pick(en)));
    m_summary->setText(m_findings.empty()
                           ? toQString(texts::checksNone.pick(en))
                           : toQString(texts::checksCount.pick(en)) +
                                 QString::number(static_cast<qsizetype>(m_findings.size())));
    m_hint->setText(m_findings.empty() ? QString() : toQString(texts::checksHint.pick(en)));
    m_close->setText(toQString(texts::checksClose.pick(en)));

    // Read before clear(), which resets the current row to -1.
    const int current = m_list->currentRow();
    m_list->clear();
    for (const QuickFinding& finding : m_findings)
        m_list->addItem(toQString(finding.message().pick(en)));
    // With three findings left, a former row 5 becomes 2, and -1 becomes 0. The list must not be
    // empty here: the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (!m_findings.empty())
        m_list->setCurrentRow(std::clamp(current, 0, static_cast<int>(m_findings.size()) - 1));
}

void QuickChecksWindow::applyTheme() {
    const ThemeColors& theme = m_presentation.theme();
    const QColor background = toQColor(theme.backgroundColor);
    const QColor text = toQColor(theme.textColor);
    setWindowColors(*this, background, text);
    QPalette list = m_list->palette();
    list.setColor(QPalette::Text, text);
    m_list->setPalette(list);
}

void QuickChecksWindow::applyFont() {
    setFont(QFont(toQString(texts::fontFace.pick(m_presentation.isEnglish())),
                  m_presentation.fontSize()));
}

// The row is -1 for an item the list does not hold, so both ends are tested before it is used as
// an index.
void QuickChecksWindow::activate(const QListWidgetItem* item) {
    const int row = m_list->row(item);
    if (row < 0 || row >= static_cast<int>(m_findings.size())) return;
    const QuickFinding& finding = m_findings[static_cast<size_t>(row)];
    emit findingActivated(finding.cursorRow, finding.cursorColumn);
}

}  // namespace kuv

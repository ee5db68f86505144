/*
 * Fills a small window with two headed lists and a note about direction. Texts, font and language
 * are taken once in the constructor and no reference to the overview is kept, so later edits do
 * not show here. Only the colours can change afterwards, through the handler passed to
 * followTheme.
 */
#include "gui/roof/correlation_overview_window.h"

#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

CorrelationOverviewWindow::CorrelationOverviewWindow(const CorrelationOverview& overview,
                                                     const Presentation& presentation,
                                                     QWidget* owner)
    : SecondaryWindow(owner, presentation),
      m_positiveHeading(new QLabel(this)),
      m_positiveList(new QPlainTextEdit(this)),
      m_negativeHeading(new QLabel(this)),
      m_negativeList(new QPlainTextEdit(this)),
      m_note(new QLabel(this)) {
    const bool en = presentation.isEnglish();
    setWindowTitle(toQString(texts::overviewCaption.pick(en)));
    // The children have fixed places: the lists end at 95 and 194 and the note at 218, inside the
    // height of 250. A longer list scrolls in its box.
    resize(400, 250);
    m_positiveHeading->setGeometry(3, 3, 386, 20);
    m_positiveList->setGeometry(3, 25, 386, 70);
    m_negativeHeading->setGeometry(3, 102, 386, 20);
    m_negativeList->setGeometry(3, 124, 386, 70);
    m_note->setGeometry(5, 198, 386, 20);

    // Has Qt paint the background with the palette's Window colour, which applyTheme sets.
    setAutoFillBackground(true);
    followTheme([this](const ThemeColors& theme) { applyTheme(theme); });

    QFont font(toQString(texts::fontFace.pick(en)));
    // Labels and text edits are different classes, so the list has to name their common base; a
    // plain braced list would not compile.
    for (QWidget* w : std::initializer_list<QWidget*>{m_positiveHeading, m_positiveList,
                                                      m_negativeHeading, m_negativeList, m_note})
        w->setFont(font);
    for (QPlainTextEdit* list : {m_positiveList, m_negativeList}) list->setReadOnly(true);

    m_positiveHeading->setText(toQString(overview.positiveHeading));
    m_negativeHeading->setText(toQString(overview.negativeHeading));
    m_positiveList->setPlainText(toDisplayText(overview.positiveList));
    m_negativeList->setPlainText(toDisplayText(overview.negativeList));
    m_note->setText(toQString(texts::overviewDirection.pick(en)));
}

void CorrelationOverviewWindow::applyTheme(const ThemeColors& theme) {
    // Starting from the present palette keeps its other colours. The labels inherit the text
    // colour set here, while the lists draw with Base and Text, which are left alone.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(theme.backgroundColor));
    pal.setColor(QPalette::WindowText, toQColor(theme.textColor));
    setPalette(pal);
}

}  // namespace kuv

/*
 * Keeps two index charts and a description box in one place and shows either the charts, the box
 * or neither, in step with two menu ticks. Signals from the session and the presentation drive the
 * refreshing of content, colours and fonts. applyLayout stores the docked placement in m_docked,
 * which docking, enlarging and the box's geometry all start from. The description text lives in
 * the session's document: typing is written there, and changes reported by the session are copied
 * back into the box.
 */
#include "gui/calc/chart_area.h"

#include <QAction>
#include <QCursor>
#include <QToolTip>

#include "core/presentation/texts.h"
#include "gui/calc/index_chart.h"
#include "gui/document/document_session.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"

namespace kuv {

ChartArea::ChartArea(DocumentSession& session, const Presentation& presentation,
                     MenuActions& menus, const ScreenMetrics& screen, QWidget* canvas)
    : QObject(canvas),
      m_session(session),
      m_presentation(presentation),
      m_screen(screen),
      m_chartItem(menus.action(MenuCommand::DisplayChart)),
      m_descriptionItem(menus.action(MenuCommand::DisplayDescription)),
      m_upper(new IndexChart(canvas)),
      m_lower(new IndexChart(canvas)),
      m_description(new QPlainTextEdit(canvas)) {
    m_description->hide();
    m_description->setFrameShape(QFrame::NoFrame);
    // Both charts share the same handlers, so a double click on either one enlarges or docks the
    // pair.
    for (IndexChart* chart : {m_upper, m_lower}) {
        connect(chart, &IndexChart::doubleClicked, this, &ChartArea::toggleEnlarged);
        connect(chart, &IndexChart::mouseMoved, this, &ChartArea::showTip);
        connect(chart, &IndexChart::rightReleased, this, &ChartArea::rightReleased);
    }
    // The items' ticks have already flipped when their handlers run.
    menus.bind(MenuCommand::DisplayChart, this, [this](bool ticked) { showCharts(ticked); });
    menus.bind(MenuCommand::DisplayDescription, this,
               [this](bool ticked) { showDescription(ticked); });

    // A pass that did not complete leaves the old chart content in place, but the visibility is
    // still brought in line with the menu tick.
    connect(&session, &DocumentSession::recalculated, this, [this](bool completed) {
        if (completed) refreshContent();
        m_upper->setVisible(m_chartItem->isChecked());
        m_lower->setVisible(m_chartItem->isChecked());
    });
    connect(&session, &DocumentSession::descriptionChanged, this, &ChartArea::takeDescription);
    connect(m_description, &QPlainTextEdit::textChanged, this, &ChartArea::descriptionTyped);
    connect(&presentation, &Presentation::themeChanged, this, &ChartArea::applyColors);
    connect(&presentation, &Presentation::fontSizeChanged, this, &ChartArea::applyFonts);
    connect(&presentation, &Presentation::languageChanged, this, &ChartArea::applyFonts);
    // Titles and names come from the grid: a new document or the texts of another language.
    connect(&session, &DocumentSession::documentReplaced, this, &ChartArea::refreshContent);
    // A competitor or the company renamed on its label shows at once, not after the next edit.
    connect(&session, &DocumentSession::labelsChanged, this, &ChartArea::refreshContent);
    connect(&session, &DocumentSession::fixedTextsChanged, this, [this] {
        refreshContent();
        fillDescriptionIfEmpty();
    });
    // The signals connected above report later changes only, so the current theme and font size
    // are applied once here.
    applyColors();
    applyFonts();
}

// The position itself is the state, with no separate flag. Any change to the placements must keep
// the docked upper chart at y 0 and the enlarged one away from it.
bool ChartArea::isEnlarged() const { return m_upper->y() != 0; }

void ChartArea::applyLayout(const Rect& roof) {
    // Stored even while the charts are enlarged: they stay where they are now, and the next toggle
    // docks them at this new place.
    m_docked = dockedCharts(m_session.document(), roof);
    // The docked fonts depend on the place, and applyFonts puts the charts there.
    if (!isEnlarged() || m_upper->geometry().isEmpty()) applyFonts();
    m_description->setGeometry(toQRect(descriptionBoxRect(m_docked)));
}

void ChartArea::toggleEnlarged() {
    QWidget* window = m_upper->window();
    window->setEnabled(false);
    // Read once before anything moves, because placing the upper chart changes what isEnlarged
    // answers.
    const bool enlarge = !isEnlarged();
    const ChartPlacement place =
        enlarge ? enlargedCharts(m_docked, m_screen.screenWidth, m_screen.screenHeight) : m_docked;
    // Enlarged charts reach over other widgets of the canvas and must be on top of them; docked
    // ones go back beneath.
    for (IndexChart* chart : {m_upper, m_lower}) {
        chart->setBorderShown(enlarge);
        if (enlarge)
            chart->raise();
        else
            chart->lower();
    }
    // Enlarged charts get the large fonts; docked ones the base size's again.
    const ChartFonts fonts = chartFonts(m_presentation.fontSize(), enlarge);
    const QString face = toQString(texts::fontFace.pick(m_presentation.isEnglish()));
    for (IndexChart* chart : {m_upper, m_lower})
        chart->setFontsWithin(face, fonts.title, fonts.axis, place.upper.height);
    m_upper->place(toQRect(place.upper));
    m_lower->place(toQRect(place.lower));
    window->setEnabled(true);
}

// Also sets the tick, so that a call from code leaves the menu right. Switching the charts off
// does not bring up the description, so the place can be empty.
void ChartArea::showCharts(bool shown) {
    m_chartItem->setChecked(shown);
    if (shown) {
        m_descriptionItem->setChecked(false);
        m_description->hide();
    }
    m_upper->setVisible(shown);
    m_lower->setVisible(shown);
}

void ChartArea::showDescription(bool shown) {
    m_descriptionItem->setChecked(shown);
    if (!shown) {
        // The charts stay hidden until they are asked for.
        m_description->hide();
        return;
    }
    m_upper->hide();
    m_lower->hide();
    m_chartItem->setChecked(false);
    fillDescriptionIfEmpty();
    // The box may have been hidden since the last layout, so it is put at the current docked place
    // before it is shown.
    m_description->setGeometry(toQRect(descriptionBoxRect(m_docked)));
    m_description->show();
    m_description->raise();
    m_description->setFocus();
}

void ChartArea::fillDescriptionIfEmpty() {
    // A text in the box, read or typed, is never replaced; the other language's template, left
    // as it was, speaks the new language.
    const std::string& current = m_session.document().description;
    const bool en = m_presentation.isEnglish();
    // After a language change the untouched template is still the one of the other language, hence
    // the comparison with !en. Once a single character of it has been edited it counts as the
    // user's text and stays.
    if (!current.empty() && current != texts::descriptionTemplate.pick(!en)) return;
    // The description that came with the opened document takes precedence; the template is used
    // only when there was none.
    std::string text = m_session.openedDescription();
    if (text.empty()) text = texts::descriptionTemplate.pick(en);
    m_session.setDescription(text);
}

// Copies the document's description into the box. An equal text is left alone, because
// setPlainText would move the cursor to the start and drop the undo history.
void ChartArea::takeDescription() {
    const QString text = toDisplayText(m_session.document().description);
    if (m_description->toPlainText() == text) return;
    // setPlainText emits textChanged before it returns; the flag makes descriptionTyped ignore
    // that signal, so a text coming from the session is not sent back as typing.
    m_settingDescription = true;
    m_description->setPlainText(text);
    m_settingDescription = false;
}

void ChartArea::descriptionTyped() {
    if (m_settingDescription) return;
    QString text = m_description->toPlainText();
    // The box separates lines with a bare line feed, while the session is given carriage return
    // and line feed.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    m_session.typeDescription(toStdString(text));
}

void ChartArea::refreshContent() {
    const IndexCharts content =
        indexChartContent(m_session.document(), m_presentation.isEnglish());
    m_upper->setContent(content.satisfaction);
    m_lower->setContent(content.evaluation);
}

void ChartArea::applyColors() {
    const ThemeColors& theme = m_presentation.theme();
    for (IndexChart* chart : {m_upper, m_lower})
        chart->setColors(toQColor(theme.backgroundColor), toQColor(theme.lineColor),
                         toQColor(theme.textColor));
    // Changing a copy of the box's own palette keeps its other colour roles, such as the
    // selection.
    QPalette pal = m_description->palette();
    pal.setColor(QPalette::Base, toQColor(theme.backgroundColor));
    pal.setColor(QPalette::Text, toQColor(theme.textColor));
    m_description->setPalette(pal);
}

// The box gets the base font size in both states, so it is set before the enlarged charts end the
// method. Docked charts get fonts limited by the docked height and are then placed again.
void ChartArea::applyFonts() {
    const QString face = toQString(texts::fontFace.pick(m_presentation.isEnglish()));
    QFont box(face);
    box.setPointSize(m_presentation.fontSize());
    m_description->setFont(box);
    // Enlarged charts keep their large fonts until they are docked again.
    if (isEnlarged()) return;
    const ChartFonts fonts = chartFonts(m_presentation.fontSize(), false);
    for (IndexChart* chart : {m_upper, m_lower})
        chart->setFontsWithin(face, fonts.title, fonts.axis, m_docked.upper.height);
    if (!m_docked.upper.height) return;  // not laid out yet
    m_upper->place(toQRect(m_docked.upper));
    m_lower->place(toQRect(m_docked.lower));
}

// The tip names what a double click would do next: shrink when enlarged, enlarge when docked.
void ChartArea::showTip() {
    const TextPair& tip = isEnlarged() ? texts::chartZoomOut : texts::chartZoomIn;
    QToolTip::showText(QCursor::pos(), toQString(tip.pick(m_presentation.isEnglish())));
}

}  // namespace kuv

/*
 * Drives the main window to check its two charts and the description box that can take their
 * place. Edits and files go in through the session, the grid or the document commands, and the
 * tests read back the points, labels and geometry that the charts end up with. Both charts share
 * one state, docked or enlarged, so a signal from either one changes both. Signals are emitted
 * directly in place of mouse events, which ties the tests to the signals and not to pixel
 * positions.
 */
#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QToolTip>

#include "core/presentation/color.h"
#include "gui/calc/chart_area.h"
#include "gui/calc/index_chart.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/header_label.h"
#include "gui/roof/roof_controller.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class ChartsTest : public testing::MainWindowFixture {
public:
    ChartArea& charts() { return window->charts(); }
    QAction* item(MenuCommand id) { return window->menuAction(id); }
    // Writes a document with three customers and three technical requirements and opens it like a
    // user's file. A failed ASSERT here leaves this helper but not the calling test, which then
    // goes on with the document it had before.
    void openSmall(int competitors) {
        const std::string path = tempPath("small.kuv");
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Qtyo is 1 for a single competitor and 0 for two, the same coding as the third number of
        // a document shape.
        file.write(QStringLiteral("[KUV6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=%1\r\n[Kuvalan(KUV)]\r\n"
                                  "CI1=5\r\nCS1=3\r\nCT1=4\r\nC1T1=9\r\nTS1=2\r\nIT1=4\r\n")
                       .arg(competitors == 1 ? 1 : 0)
                       .toUtf8());
        // Closing flushes the text to disk before openPath reads the file by its name.
        file.close();
        ASSERT_TRUE(window->documentCommands().openPath(path));
    }
};

TEST_F(ChartsTest, EveryCompletedRecalculationFeedsBothCharts) {
    for (const int competitors : {2, 1}) {
        SCOPED_TRACE(competitors);
        openSmall(competitors);
        IndexChart* upper = charts().satisfactionChart();
        IndexChart* lower = charts().evaluationChart();
        // The points are the competitors, your company and the target, in that order: four with
        // two competitors and three with one.
        ASSERT_EQ(upper->points().size(), 4 - (competitors == 1));
        ASSERT_EQ(lower->points().size(), 4 - (competitors == 1));
        EXPECT_EQ(upper->title(), QStringLiteral("客户满意度"));
        EXPECT_EQ(lower->title(), QStringLiteral("技术评估"));
        EXPECT_EQ(upper->labels().back(), QStringLiteral("客户目标"));
        EXPECT_EQ(lower->labels().back().trimmed(), QStringLiteral("改进目标"));
        // Your company rated 3, the target 4, by the only customer: 3/5 and 4/5.
        EXPECT_DOUBLE_EQ(upper->points().back().y(), 0.8);
        // Counting from the end finds your company whether there are one or two competitors before
        // it.
        EXPECT_DOUBLE_EQ(upper->points()[upper->points().size() - 2].y(), 0.6);
        EXPECT_DOUBLE_EQ(lower->points().back().y(), 0.8);
    }
    // A refused value leaves the charts as the last complete recalculation drew them.
    const QList<QPointF> before = charts().satisfactionChart()->points();
    // The list was copied before this edit, so the comparison below would show a redrawn chart.
    typeInto(7, 18, "11");
    EXPECT_EQ(charts().satisfactionChart()->points(), before);
}

// A competitor renamed on its label (a double click there) reaches the charts at once.
TEST_F(ChartsTest, ARenamedCompetitorShowsInTheChartsAtOnce) {
    openSmall(2);
    // Label 22 is the first competitor in this small shape, and both charts list it first.
    ASSERT_TRUE(session.renameLabel(22, "Acme"));
    EXPECT_EQ(charts().satisfactionChart()->labels().front(), QStringLiteral("Acme"));
    EXPECT_EQ(charts().evaluationChart()->labels().front(), QStringLiteral("Acme"));
    // A long name is shortened to its place instead of running over its neighbours; the
    // target's caption stays whole.
    const QString longName = QStringLiteral("Acme International Audio Equipment Holdings");
    ASSERT_TRUE(session.renameLabel(22, longName.toStdString()));
    settle();
    IndexChart* chart = charts().satisfactionChart();
    // labels() keeps the full name while shownLabels() holds what fits, ending in an ellipsis
    // (0x2026) when it was cut.
    EXPECT_EQ(chart->labels().front(), longName);
    EXPECT_TRUE(chart->shownLabels().front().endsWith(QChar(0x2026)))
        << chart->shownLabels().front().toStdString();
    EXPECT_EQ(chart->shownLabels().back(), chart->labels().back());
}

// Beside the lowest roof and at the largest preset the docked charts keep to their place: the
// lower one never reaches over the grid's first row.
TEST_F(ChartsTest, DockedChartsStayAboveTheGridAtEveryRoofAndSize) {
    item(MenuCommand::LanguageEnglish)->trigger();
    openSmall(2);
    for (const MenuCommand preset : {MenuCommand::FontSmaller, MenuCommand::FontLargest}) {
        item(preset)->trigger();
        // 100 and 250 are the ends of the roof range. At 100 each chart has just 50 pixels of
        // height, the tightest case for the largest font.
        for (const int roof : {100, 110, 160, 250}) {
            SCOPED_TRACE(std::to_string(roof) + " " + std::to_string(presentation.fontSize()));
            // The custom height item asks for a number, and this is the answer the test's dialogs
            // give, so it must be set before the trigger.
            dialogs.typed = {std::to_string(roof)};
            item(MenuCommand::RoofHeightCustom)->trigger();
            settle();
            const QRect upper = charts().satisfactionChart()->geometry();
            const QRect lower = charts().evaluationChart()->geometry();
            EXPECT_EQ(upper.top(), 0);
            EXPECT_LE(upper.bottom(), lower.top());
            // QRect::bottom() is the last row inside the rectangle, so a chart that touches the
            // grid without covering it ends at top() - 1.
            EXPECT_LE(lower.bottom(), view()->geometry().top() - 1);
            EXPECT_EQ(lower.height(), roof / 2);
        }
    }
}

TEST_F(ChartsTest, DoubleClickEnlargesBothAroundTheScreensMiddleAndBack) {
    IndexChart* upper = charts().satisfactionChart();
    IndexChart* lower = charts().evaluationChart();
    const QRect docked = upper->geometry();
    // The height is half of the roof of 160.
    EXPECT_EQ(docked, QRect(1441, 0, 431, 80));
    EXPECT_EQ(upper->titleSize(), 7);
    emit lower->doubleClicked();
    EXPECT_TRUE(charts().isEnlarged());
    // The pair meets at the middle of a screen of 1920 by 1080: the upper chart runs from 260 to
    // 540, where the lower one begins, and (1920 - 1508) / 2 = 206 centres them sideways.
    EXPECT_EQ(upper->geometry(), QRect((1920 - 1508) / 2, 540 - 280, 1508, 280));
    EXPECT_EQ(lower->geometry().top(), 540);
    EXPECT_TRUE(upper->borderShown());
    EXPECT_EQ(upper->titleSize(), 14);
    // While enlarged a new base size leaves the charts' fonts alone.
    item(MenuCommand::FontLargest)->trigger();
    EXPECT_EQ(upper->titleSize(), 14);
    // The other chart closes the view this time, since either one can open or close it.
    emit upper->doubleClicked();
    EXPECT_FALSE(charts().isEnlarged());
    EXPECT_EQ(upper->geometry(), docked);
    EXPECT_FALSE(upper->borderShown());
    EXPECT_EQ(upper->titleSize(), 11);  // 0.85 x 13
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(ChartsTest, TipSaysWhatADoubleClickWillDo) {
    item(MenuCommand::LanguageEnglish)->trigger();
    emit charts().satisfactionChart()->mouseMoved();
    EXPECT_EQ(QToolTip::text(), QStringLiteral("double click to zoom in..."));
    emit charts().satisfactionChart()->doubleClicked();
    // The tip comes from the other chart, which must know about the enlargement too.
    emit charts().evaluationChart()->mouseMoved();
    EXPECT_EQ(QToolTip::text(), QStringLiteral("double click to zoom out..."));
}

TEST_F(ChartsTest, HiddenChartsStayHiddenThroughEditsAndComeBackWithCurrentValues) {
    item(MenuCommand::DisplayChart)->trigger();  // untick
    EXPECT_FALSE(charts().satisfactionChart()->isVisible());
    // These edits recalculate while the charts are hidden, which must not bring them back into
    // view.
    typeInto(7, 18, "5");
    typeInto(7, 87, "3");
    EXPECT_FALSE(charts().satisfactionChart()->isVisible());
    item(MenuCommand::DisplayChart)->trigger();
    EXPECT_TRUE(charts().satisfactionChart()->isVisible());
    // Index 2 follows the two competitors and is your company: a rating of 3 out of 5 gives 0.6,
    // so the hidden chart did take in the edit.
    EXPECT_DOUBLE_EQ(charts().satisfactionChart()->points()[2].y(), 0.6);
}

TEST_F(ChartsTest, DescriptionTakesTheChartsPlaceWithItsTemplateAndTypingIsAChange) {
    item(MenuCommand::DisplayDescription)->trigger();
    QPlainTextEdit* box = charts().descriptionBox();
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(charts().satisfactionChart()->isVisible());
    // The box and the charts share one place, so showing the box must also untick the chart item.
    EXPECT_FALSE(item(MenuCommand::DisplayChart)->isChecked());
    EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("项目名称：\n")));
    EXPECT_EQ(box->geometry(), QRect(1443, 2, 428, 157));
    // Filling in the template is not an edit; counting it as one would mark an untouched document
    // as modified.
    EXPECT_FALSE(session.isModified());

    box->setFocus();
    QTest::keyClicks(box, "x");
    EXPECT_TRUE(session.isModified());
    const QString typed = box->toPlainText();
    item(MenuCommand::DisplayDescription)->trigger();  // hide
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(charts().satisfactionChart()->isVisible());  // the charts wait to be asked for
    item(MenuCommand::DisplayDescription)->trigger();
    // Hiding and showing again must keep the typed text and not put the template back.
    EXPECT_EQ(box->toPlainText(), typed);
    // What was typed is the document's description, saved with it.
    EXPECT_NE(session.document().description.find("x"), std::string::npos);

    // Asking for the charts closes the box, the same exclusion in the other direction.
    item(MenuCommand::DisplayChart)->trigger();
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(charts().satisfactionChart()->isVisible());
}

// The button may be pressed on a name and released over a chart, so the chart has to report the
// release or the highlight would remain.
TEST_F(ChartsTest, RightButtonReleasedOverAChartEndsTheNamesHighlight) {
    window->headerLabel(2)->setHighlight(Qt::blue);
    emit charts().evaluationChart()->rightReleased();
    EXPECT_FALSE(window->headerLabel(2)->isHighlighted());
}

}  // namespace
}  // namespace kuv

/*
 * Exercises the window that charts the open document's ratings as old data against those of a
 * second file as new data. A test opens a document from a small written file or keeps the
 * fixture's template, triggers the menu command, then reads back charts, boxes and labels. File
 * dialogs are answered from dialogs.files, which must be filled before the call or click that
 * asks. The window does not outlive a recalculation or a language switch, so a pointer from open()
 * has to be fetched again after either.
 */
#include <QAction>
#include <QFile>

#include "gui/calc/comparison_chart.h"
#include "gui/calc/comparison_commands.h"
#include "gui/calc/comparison_window.h"
#include "gui/io/document_commands.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class ComparisonTest : public testing::MainWindowFixture {
public:
    ComparisonWindow* open() {
        window->menuAction(MenuCommand::Compare)->trigger();
        return window->comparison().window();
    }
    // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function.
    // The local QFile closes on return, so the bytes are on disk before the caller opens the path.
    std::string writeFile(const char* name, const QString& text) {
        const std::string path = tempPath(name);
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }
    // A small rated document, opened in the window.
    void openRated(int competitors) {
        // Qtyo does not hold the number of competitors as such: 1 stands for one competitor and 0
        // for two, so any argument other than 1 gives two.
        const std::string path = writeFile(
            "rated.kuv",
            QStringLiteral("[KUV6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=%1\r\n[Kuvalan(KUV)]\r\nCCA=Acme\r\n"
                           "CS=Us\r\nCI1=5\r\nCI2=3\r\nCCA1=2\r\nCS1=3\r\nCT1=4\r\nCS2=5\r\n"
                           "C1T1=9\r\nC2T2=3\r\nTCA1=1\r\nTS1=2\r\nIT1=4\r\nTS2=5\r\n")
                .arg(competitors == 1 ? 1 : 0));
        ASSERT_TRUE(window->documentCommands().openPath(path));
    }
};

TEST_F(ComparisonTest, TheDocumentAgainstItsOwnFileGivesEqualBars) {
    for (const int competitors : {2, 1}) {
        SCOPED_TRACE(competitors);
        openRated(competitors);
        // The document is saved and then loaded as the new data, so old and new must agree
        // whatever the ratings are.
        const std::string saved = tempPath("same.kuv");
        dialogs.files = {saved};
        ASSERT_TRUE(window->documentCommands().saveAs());
        ComparisonWindow* comparison = open();
        ASSERT_NE(comparison, nullptr);
        EXPECT_EQ(comparison->box(6)->isVisible(), competitors == 2);
        // No new data yet: the legend names only the old.
        EXPECT_TRUE(comparison->satisfactionChart()->isInLegend(0));
        // The legend entry depends on a file having been loaded. The same check turns true for
        // both charts after the click on the open button.
        EXPECT_FALSE(comparison->satisfactionChart()->isInLegend(1));
        dialogs.files = {saved};
        comparison->openButton()->click();
        for (ComparisonChart* chart :
             {comparison->satisfactionChart(), comparison->evaluationChart()}) {
            // One category for each role: your company, the competitors and the target. That is 4
            // with two competitors and 4 - 1 = 3 with one.
            EXPECT_EQ(chart->categories().size(), 4 - (competitors == 1));
            EXPECT_EQ(chart->values(0), chart->values(1));
            EXPECT_EQ(chart->seriesName(0), QStringLiteral("旧数据"));
            EXPECT_EQ(chart->seriesName(1), QStringLiteral("新数据"));
            EXPECT_TRUE(chart->isInLegend(1));
        }
        // Equal series would also pass if every bar were zero, so one bar, the target's, has to be
        // above it.
        EXPECT_GT(comparison->satisfactionChart()->values(0).back(), 0);
        EXPECT_EQ(comparison->satisfactionChart()->categories().first(), QStringLiteral("Acme"));
        EXPECT_EQ(comparison->fileLabel()->text(), QStringLiteral("[当前文件：same.kuv]"));
        EXPECT_EQ(comparison->windowTitle(), QStringLiteral("对比 - ") + QString::fromStdString(saved));
        // Any recalculation closes the window: its old data would be stale.
        typeInto(7, 18, "4");
        settle();
        EXPECT_EQ(window->comparison().window(), nullptr);
    }
}

TEST_F(ComparisonTest, AFileOfAnotherShapeIsRefusedWithItsMarks) {
    ComparisonWindow* comparison = open();  // 15 x 20, two competitors
    // Only the counts matter here, so the file has no ratings. Customer requirements agree at 15,
    // while 15 technical requirements against 20 and one competitor against two do not, which
    // gives one tick and two crosses in the message.
    const std::string other =
        writeFile("other.kuv", QStringLiteral("[KUV6]\r\nQtyt=15\r\nQtyc=15\r\nQtyo=1\r\n"));
    EXPECT_FALSE(comparison->loadFile(other));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.asked[0].text,
              "文件不匹配，对比失败！\r\n\r\n客户需求数量（新/旧）：   15/15 [√]"
              "\r\n技术需求数量（新/旧）：   15/20 [×]\r\n竞争对手数量（新/旧）：   1/2 [×]");
    // A refused file must not be named as the current one.
    EXPECT_TRUE(comparison->fileLabel()->text().isEmpty());
}

TEST_F(ComparisonTest, BoxesChooseRolesTicksAndLookOfBothCharts) {
    openRated(1);
    ComparisonWindow* comparison = open();
    EXPECT_FALSE(comparison->box(6)->isVisible());
    comparison->box(5)->click();  // competitor A off: your company and target are left
    EXPECT_EQ(comparison->evaluationChart()->categories(),
              (QStringList{QStringLiteral("Us"), QStringLiteral("改进目标")}));
    // The target is the last category in both charts but is captioned differently in each, so the
    // two lists cannot be compared with each other.
    EXPECT_EQ(comparison->satisfactionChart()->categories().back(), QStringLiteral("客户目标"));
    // Box 4 switches the ticks of both charts. The first click is checked on one chart (5
    // divisions) and the second on the other (back to 1), so a box wired to a single chart would
    // fail.
    comparison->box(4)->click();
    EXPECT_EQ(comparison->satisfactionChart()->divisions(), 5);
    comparison->box(4)->click();
    EXPECT_EQ(comparison->evaluationChart()->divisions(), 1);
}

TEST_F(ComparisonTest, NeverSmallerThanItOpensAndTheChartsGrowWithIt) {
    ComparisonWindow* comparison = open();
    EXPECT_EQ(comparison->size(), QSize(400, 510));
    EXPECT_EQ(comparison->satisfactionChart()->geometry(), QRect(3, 83, 390, 200));
    // Below the opening size on both sides: the request is held at the 400 x 510 minimum instead
    // of being taken or ignored in part.
    comparison->resize(300, 300);
    EXPECT_EQ(comparison->size(), QSize(400, 510));
    comparison->resize(640, 717);
    settle();
    EXPECT_EQ(comparison->evaluationChart()->geometry(), QRect(2, 381, 625, 301));
    EXPECT_EQ(comparison->box(6)->x(), 508);
}

// Qt Charts drops a category label that would run into the next: every one fits under its bar
// pair, in both languages, at the smallest and the largest size presets.
TEST_F(ComparisonTest, EveryCategoryLabelShows) {
    // Two languages by three presets make six combinations. The trace names the font size and
    // language, since a failure inside the loop would not tell them apart.
    for (const MenuCommand language : {MenuCommand::LanguageChinese, MenuCommand::LanguageEnglish}) {
        for (const MenuCommand preset : {MenuCommand::FontSmaller, MenuCommand::FontDefault,
                                         MenuCommand::FontLargest}) {
            window->menuAction(language)->trigger();
            window->menuAction(preset)->trigger();
            settle();
            SCOPED_TRACE(std::to_string(presentation.fontSize()) +
                         (presentation.isEnglish() ? " en" : " zh"));
            ComparisonWindow* comparison = open();
            settle();
            for (ComparisonChart* chart :
                 {comparison->satisfactionChart(), comparison->evaluationChart()}) {
                // The template has two competitors, hence four labels. Checking the number first
                // keeps the fit from passing on a chart with fewer labels to place.
                EXPECT_EQ(chart->categories().size(), 4);
                EXPECT_TRUE(chart->categoriesFit()) << chart->categories().join(", ").toStdString();
            }
            // Closed before the next round, so that each combination is measured on a window
            // opened under it.
            comparison->close();
            settle();
        }
    }
}

TEST_F(ComparisonTest, ALanguageSwitchClosesItAndItOpensInTheNewLanguage) {
    open();
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    settle();
    EXPECT_EQ(window->comparison().window(), nullptr);
    // The first window is gone, so its successor is fetched anew. No file has been loaded into it,
    // and the title therefore carries no path.
    ComparisonWindow* comparison = open();
    EXPECT_EQ(comparison->windowTitle(), QStringLiteral("Comparison"));
    EXPECT_EQ(comparison->box(5)->text(), QStringLiteral("CompetitorA (L)"));
}

}  // namespace
}  // namespace kuv

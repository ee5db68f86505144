#include <QAction>
#include <QFile>
#include <QTest>

#include "gui/calc/robustness_controller.h"
#include "gui/calc/robustness_window.h"
#include "gui/io/document_commands.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// Technical importances 45, 36, 27, 25.2 and an unscored fifth: T3 holds third place by 1.8, so
// lowering Quiet's importance by 1 or raising Cheap's swaps T3 and T4.
constexpr const char* kRankedDocument =
    "[KUV6]\r\nQtyt=5\r\nQtyc=4\r\nQtyo=1\r\n[Kuvalan(KUV)]\r\n"
    "T1=T1\r\nT2=T2\r\nT3=T3\r\nT4=T4\r\nT5=T5\r\n"
    "C1=Light\r\nCI1=5\r\nC1T1=9\r\n"
    "C2=Strong\r\nCI2=4\r\nC2T2=9\r\n"
    "C3=Quiet\r\nCI3=3\r\nC3T3=9\r\n"
    "C4=Cheap\r\nCI4=2.8\r\nC4T4=9\r\n";

class RobustnessTest : public testing::MainWindowFixture {
public:
    void openDocument() {
        const std::string path = tempPath("ranked.kuv");
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kRankedDocument);
        file.close();
        ASSERT_TRUE(window->documentCommands().openPath(path));
    }
    RobustnessWindow* open() {
        window->menuAction(MenuCommand::PriorityRobustness)->trigger();
        return window->findChild<RobustnessController*>()->window();
    }
    static QString cell(const RobustnessWindow* w, int row, int column) {
        return w->table()->item(row, column)->text();
    }
};

TEST_F(RobustnessTest, TheWindowFollowsTheDocumentAndTheSpread) {
    openDocument();
    RobustnessWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("优先级稳健性"));
    ASSERT_EQ(w->table()->rowCount(), 5);
    // T3: third now, fourth at worst, in the top three in 6 of the 8 changes.
    EXPECT_EQ(cell(w, 2, 1), QStringLiteral("T3"));
    EXPECT_EQ(cell(w, 2, 2), QStringLiteral("3"));
    EXPECT_EQ(cell(w, 2, 4), QStringLiteral("4"));
    EXPECT_EQ(cell(w, 2, 5), QStringLiteral("6/8"));
    EXPECT_EQ(
        w->verdictLabel()->text().toStdString(),
        "前三项取决于这些客户需求的重要度（改变 1.0 即改变前三项）：Quiet（−）、Cheap（+）。\n"
        "在全部九种计算方法下，前三项保持不变。");

    // Cheap at 2: T4 at 18 can only tie T3 from behind, and ties go to the earlier column.
    typeInto(session.shape().customerRow(4), DocumentShape::importanceColumn, "2");
    settle();
    EXPECT_EQ(w->verdictLabel()->text().toStdString(),
              std::string("在每一项 ±1.0 的重要度变化下，前三项保持不变。\n"
                          "在全部九种计算方法下，前三项保持不变。"));
    EXPECT_EQ(cell(w, 3, 5), QStringLiteral("0/8"));

    // Strong at 1.5 drops T2 below T4 at 18, Quiet at 0.5 drops T3, Cheap at 4.5 lifts T4.
    w->spreadBox()->setValue(2.5);
    EXPECT_EQ(w->verdictLabel()->text().toStdString(),
              "前三项取决于这些客户需求的重要度（改变 2.5 即改变前三项）：Strong（−）、Quiet（−）、"
              "Cheap（+）。\n在全部九种计算方法下，前三项保持不变。");

    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    settle();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Robustness of Priorities"));
    EXPECT_TRUE(w->verdictLabel()->text().startsWith(QStringLiteral("The top three change")));
    EXPECT_EQ(open(), w);  // asked again, the same window comes to the front
}

TEST_F(RobustnessTest, ClickingARequirementPutsTheCursorInItsColumn) {
    openDocument();
    RobustnessWindow* w = open();
    const QRect line = w->table()->visualItemRect(w->table()->item(3, 1));
    QTest::mouseClick(w->table()->viewport(), Qt::LeftButton, {}, line.center());
    const DocumentShape& sh = session.shape();
    EXPECT_EQ(session.cursorRow(), sh.absoluteImportanceRow());
    EXPECT_EQ(session.cursorColumn(), sh.technicalColumn(4));
    EXPECT_TRUE(view()->hasFocus() || !view()->window()->isActiveWindow());
}

TEST_F(RobustnessTest, AnUntouchedTemplateHasNothingToRank) {
    RobustnessWindow* w = open();
    EXPECT_EQ(w->table()->rowCount(), 0);
    EXPECT_EQ(w->verdictLabel()->text(), QStringLiteral("还没有已命名的技术需求，无可排名。"));
}

}  // namespace
}  // namespace kuv

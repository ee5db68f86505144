#include <QAction>
#include <QFile>
#include <QTest>

#include "gui/calc/team_controller.h"
#include "gui/calc/team_window.h"
#include "gui/io/document_commands.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

constexpr const char* kHouse =
    "[KUV6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=1\r\n[Kuvalan(KUV)]\r\nC1=Easy to carry\r\nCI1=5\r\n"
    "SP1=1\r\nC1T1=9\r\nC2=Lasts all day\r\nCI2=3\r\nSP2=1\r\nC2T2=9\r\nC3=Sturdy\r\nCI3=2\r\n"
    "SP3=1\r\nC3T3=9\r\n";

class TeamWindowTest : public testing::MainWindowFixture {
public:
    void SetUp() override {
        MainWindowFixture::SetUp();
        const std::string path = tempPath("team.kuv");
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kHouse);
        file.close();
        ASSERT_TRUE(window->documentCommands().openPath(path));
    }
    TeamWindow* open() {
        window->menuAction(MenuCommand::TeamImportance)->trigger();
        return window->findChild<TeamController*>()->window();
    }
    static void type(TeamWindow* w, int row, int column, const char* text) {
        while (w->votesTable()->rowCount() <= row) QTest::mouseClick(w->addButton(), Qt::LeftButton);
        w->votesTable()->setItem(row, column, new QTableWidgetItem(QString::fromUtf8(text)));
    }
    static QString result(TeamWindow* w, int row, int column) {
        const QTableWidgetItem* item = w->resultTable()->item(row, column);
        return item ? item->text() : QString();
    }
    std::string importance(int customer) const {
        return grid().text(session.shape().customerRow(customer), DocumentShape::importanceColumn);
    }
};

TEST_F(TeamWindowTest, VotesCombineAsTheyAreTypedAndApplyIsOneStepOfUndo) {
    TeamWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->votesTable()->columnCount(), 4);
    EXPECT_EQ(w->votesTable()->horizontalHeaderItem(1)->toolTip(), QStringLiteral("Easy to carry"));
    type(w, 0, 0, "Ann");
    type(w, 0, 1, "5");
    type(w, 1, 0, "Ben");
    type(w, 1, 1, "8");
    type(w, 1, 2, "4");
    type(w, 2, 0, "Cleo");
    type(w, 2, 1, "2");
    EXPECT_EQ(result(w, 0, 1), QStringLiteral("4.3"));
    EXPECT_EQ(result(w, 1, 1), QStringLiteral("4.0 !"));  // a disagreement
    EXPECT_EQ(result(w, 0, 2), QStringLiteral("4.0"));
    EXPECT_EQ(result(w, 0, 3), QString());  // nobody voted
    EXPECT_TRUE(w->applyButton()->isEnabled());

    // A vote the importance cell would refuse holds Apply back and says where it is.
    type(w, 2, 3, "11");
    EXPECT_FALSE(w->applyButton()->isEnabled());
    EXPECT_EQ(w->problemLabel()->text(), QStringLiteral("此单元格不是有效的重要度：3/3 (11)"));
    type(w, 2, 3, "");
    ASSERT_TRUE(w->applyButton()->isEnabled());

    QTest::mouseClick(w->applyButton(), Qt::LeftButton);
    EXPECT_EQ(importance(1), "4.3");
    EXPECT_EQ(importance(2), "4.0");
    EXPECT_EQ(importance(3), "2.0");  // kept: nobody voted
    ASSERT_EQ(session.document().teamVotes.size(), 3u);
    EXPECT_EQ(session.document().teamVotes[1].votes[1], 4.0);
    EXPECT_EQ(window->menuAction(MenuCommand::Undo)->text(), QStringLiteral("&U. 撤销 团队重要度"));

    window->menuAction(MenuCommand::Undo)->trigger();
    EXPECT_EQ(importance(1), "5.0");
    EXPECT_TRUE(session.document().teamVotes.empty());
    EXPECT_FALSE(session.isModified());
    window->menuAction(MenuCommand::Redo)->trigger();
    EXPECT_EQ(importance(1), "4.3");
    EXPECT_EQ(w->votesTable()->item(1, 0)->text(), QStringLiteral("Ben"));
}

TEST_F(TeamWindowTest, AMemberWhoVotesNeedsANameOfTheirOwn) {
    TeamWindow* w = open();
    ASSERT_NE(w, nullptr);
    type(w, 0, 0, "Ann");
    type(w, 0, 1, "5");
    type(w, 1, 1, "6");  // no name
    EXPECT_FALSE(w->applyButton()->isEnabled());
    type(w, 1, 0, "Ann");  // the same name
    EXPECT_FALSE(w->applyButton()->isEnabled());
    type(w, 1, 0, "Bo");
    EXPECT_TRUE(w->applyButton()->isEnabled());
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Team importances"));
    EXPECT_EQ(result(w, 0, 0), QStringLiteral("Combined"));
}

}  // namespace
}  // namespace kuv

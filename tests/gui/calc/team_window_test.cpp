#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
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

// The votes come from a spreadsheet as often as from the keyboard: a block pasted with Ctrl+V
// fills the table from the current cell (rows added, what lies beyond the last requirement left
// out), Ctrl+C copies the selected block back as the spreadsheet gave it, Delete empties it, and
// the lines of a votes file paste too. Inside a cell's editor the keys stay the editor's.
TEST_F(TeamWindowTest, ABlockPastedFromASpreadsheetFillsTheTable) {
    TeamWindow* w = open();
    ASSERT_NE(w, nullptr);
    QTableWidget* table = w->votesTable();
    table->setFocus();
    table->setCurrentCell(0, 0);
    QApplication::clipboard()->setText(
        QStringLiteral("Ann\t5\t4\r\nBen\t8\t4\t\t6\r\n\"Cleo\"\t2\r\n"));
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("Cleo"));
    EXPECT_EQ(result(w, 0, 1), QStringLiteral("4.3"));
    EXPECT_EQ(result(w, 1, 1), QStringLiteral("4.0 !"));
    EXPECT_EQ(result(w, 0, 3), QString());  // the 6 had no requirement to go to
    EXPECT_TRUE(w->applyButton()->isEnabled());

    // Copied back: the selection is the pasted block.
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Ann\t5\t4\t\nBen\t8\t4\t\nCleo\t2\t\t\n"));

    // Delete empties the selected cells; the column of Easy to carry has no votes left.
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(0, 1, 2, 1), true);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(result(w, 0, 1), QString());
    EXPECT_EQ(result(w, 0, 2), QStringLiteral("4.0"));

    // The lines of a votes file, pasted into a member added: commas separate the fields.
    QTest::mouseClick(w->addButton(), Qt::LeftButton);
    table->setFocus();
    EXPECT_EQ(table->currentRow(), 3);
    QApplication::clipboard()->setText(QStringLiteral("Dan,9,,1\n"));
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(3, 0)->text(), QStringLiteral("Dan"));
    EXPECT_EQ(table->item(3, 3)->text(), QStringLiteral("1"));
    EXPECT_EQ(result(w, 0, 1), QStringLiteral("9.0"));
    // A name with a comma, alone on its line, is one cell.
    table->setCurrentCell(3, 0);
    QApplication::clipboard()->setText(QStringLiteral("Smith, John\n"));
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(table->item(3, 0)->text(), QStringLiteral("Smith, John"));
    EXPECT_EQ(table->item(3, 1)->text(), QStringLiteral("9"));

    // In a cell's editor, Ctrl+V pastes into the text being typed.
    table->setCurrentCell(0, 0);
    table->editItem(table->item(0, 0));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("na"));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();  // the delegate commits once the key is through
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Annna"));
    EXPECT_EQ(table->rowCount(), 4);

    // A vote still in its editor counts when Apply is reached by its key.
    table->setCurrentCell(0, 1);
    table->editItem(table->item(0, 1));
    editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("1"));
    // As Alt+A does (which the offscreen platform does not deliver): the click takes no focus.
    w->applyButton()->click();
    settle();
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("1.0"));
    EXPECT_EQ(importance(1), "3.0");  // the geometric mean of 1 and 9
}

}  // namespace
}  // namespace kuv

/*
 * Drives the calculation method window from the main window's menu and checks that its choices
 * stay a preview until Apply writes them to the document as an undoable step. The tests start from
 * the same small ranking document and change the scale or the normalisation. They then compare two
 * readings: the window's rank columns, which follow the choice at once, and the absolute
 * importances in the main grid, which follow the document through Apply, Undo and Redo.
 */
#include <QAction>
#include <QFile>
#include <QTest>

#include "gui/calc/method_controller.h"
#include "gui/calc/method_window.h"
#include "gui/io/document_commands.h"
#include "gui/shell/status_area.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// Importances 5, 3 and 2 with the scores [., ., 1], [., 1, .], [9, ., 3]: ranks 1-3-2 on 9-3-1,
// 2-3-1 on 5-3-1, 3-2-1 with Lyman's normalisation.
constexpr const char* kRankingDocument =
    "[KUV6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=1\r\n[Kuvalan(KUV)]\r\nT1=Weight\r\nT2=Battery\r\n"
    "T3=Grip\r\nCI1=5\r\nSP1=1\r\nC1T3=1\r\nCI2=3\r\nSP2=1\r\nC2T2=1\r\nCI3=2\r\nSP3=1\r\n"
    "C3T1=9\r\nC3T3=3\r\n";

class MethodWindowTest : public testing::MainWindowFixture {
public:
    // A failed ASSERT here makes googletest skip the test body, so the tests can count on the
    // document being loaded.
    void SetUp() override {
        MainWindowFixture::SetUp();
        const std::string path = tempPath("ranking.kuv");
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kRankingDocument);
        // Closing flushes the text to disk, which has to happen before openPath reads the file by
        // its path.
        file.close();
        ASSERT_TRUE(window->documentCommands().openPath(path));
    }
    MethodWindow* open() {
        window->menuAction(MenuCommand::CalculationMethod)->trigger();
        return window->findChild<MethodController*>()->window();
    }
    // The ranks of the three technical requirements, now and under the window's choice.
    static std::vector<QString> ranks(const MethodWindow* w, int column) {
        std::vector<QString> out;
        for (int row = 0; row < w->table()->rowCount(); ++row)
            out.push_back(w->table()->item(row, column)->text());
        return out;
    }
    // Reads the grid's formatted text, hence "18.0" rather than 18; it shows the method applied,
    // not the one being previewed.
    std::string absolute(int technical) const {
        return grid().text(session.shape().absoluteImportanceRow(),
                           session.shape().technicalColumn(technical));
    }
    static constexpr int kRankNow = 3, kRankThen = 5;
    using Ranks = std::vector<QString>;
};

TEST_F(MethodWindowTest, ThePreviewRanksUnderTheChoiceAndApplyIsOneStepOfUndo) {
    MethodWindow* w = open();
    ASSERT_NE(w, nullptr);
    // 2 x 9 = 18, 3 x 1 = 3 and 5 x 1 + 2 x 3 = 11 give ranks 1, 3, 2.
    EXPECT_EQ(ranks(w, kRankNow), (Ranks{"1", "3", "2"}));
    EXPECT_EQ(ranks(w, kRankThen), (Ranks{"1", "3", "2"}));

    w->scaleBox()->setCurrentIndex(2);  // 5-3-1
    // 2 x 5 = 10 now falls behind 5 x 1 + 2 x 3 = 11, so the first and third swap while the second
    // stays last with 3: two ranks changed.
    EXPECT_EQ(ranks(w, kRankThen), (Ranks{"2", "3", "1"}));
    EXPECT_EQ(w->verdictLabel()->text(), QStringLiteral("排名与当前方法不同：2项技术需求的名次改变。"));
    // Back to 9-3-1 first, so that the next ranks show the normalisation's effect alone.
    w->scaleBox()->setCurrentIndex(0);
    w->normaliseBox()->setCurrentIndex(1);  // Lyman
    // Each score is divided by its row's sum. Row 3 sums to 12, so the first gets 2 x 9 / 12 = 1.5
    // and the third 5 + 2 x 3 / 12 = 5.5; the second keeps 3.
    EXPECT_EQ(ranks(w, kRankThen), (Ranks{"3", "2", "1"}));
    // Only a preview so far: the House is as it was.
    EXPECT_EQ(absolute(1), "18.0");
    EXPECT_FALSE(session.isModified());

    QTest::mouseClick(w->applyButton(), Qt::LeftButton);
    EXPECT_EQ(session.document().method.normalise, Normalisation::Lyman);
    EXPECT_EQ(absolute(1), "1.5");
    EXPECT_EQ(absolute(3), "5.5");
    EXPECT_EQ(ranks(w, kRankNow), (Ranks{"3", "2", "1"}));
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(window->statusArea()->field(0), QStringLiteral("计算方法 9-3-1，Lyman"));
    EXPECT_EQ(window->statusArea()->mirrorLabel(0)->toolTip(),
              QStringLiteral("计算方法：标度 9-3-1，Lyman 归一化"));
    EXPECT_TRUE(window->statusArea()->fieldFits(0));
    EXPECT_EQ(window->menuAction(MenuCommand::Undo)->text(), QStringLiteral("&U. 撤销 计算方法"));

    // Undo puts the method and its numbers back, in the window's choices too; Redo again.
    window->menuAction(MenuCommand::Undo)->trigger();
    // The file names no method, so undoing the one change leads back to the default.
    EXPECT_EQ(session.document().method, CalculationMethod{});
    EXPECT_EQ(absolute(1), "18.0");
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(w->normaliseBox()->currentIndex(), 0);
    EXPECT_EQ(window->statusArea()->field(0).indexOf(QStringLiteral("计算方法")), -1);
    window->menuAction(MenuCommand::Redo)->trigger();
    EXPECT_EQ(absolute(1), "1.5");
    EXPECT_EQ(w->normaliseBox()->currentIndex(), 1);
}

TEST_F(MethodWindowTest, ACustomScaleIsTakenWhenItReads) {
    MethodWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->scaleBox()->setCurrentIndex(3);  // custom
    EXPECT_TRUE(w->customScaleBox()->isEnabled());
    // The first two values are equal, and the scale has to fall strictly.
    w->customScaleBox()->setText(QStringLiteral("9-9-1"));
    EXPECT_FALSE(w->applyButton()->isEnabled());
    EXPECT_EQ(w->verdictLabel()->text(),
              QStringLiteral("标度须为三个递减且大于 0 的数，以“-”相连，如 4.5-2-0.5"));
    w->customScaleBox()->setText(QStringLiteral("2-1.5-1"));
    ASSERT_TRUE(w->applyButton()->isEnabled());
    // 2 x 2 = 4, 3 x 1 = 3, 5 x 1 + 2 x 1.5 = 8.
    EXPECT_EQ(ranks(w, kRankThen), (Ranks{"2", "3", "1"}));
    QTest::mouseClick(w->applyButton(), Qt::LeftButton);
    EXPECT_EQ(absolute(1), "4.0");
    EXPECT_EQ(absolute(3), "8.0");

    // The window speaks the language switched to, and keeps the choice.
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    // The same w is read after the switch, so the window must be retranslated in place, not
    // replaced.
    ASSERT_NE(window->findChild<MethodController*>()->window(), nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Calculation method"));
    EXPECT_EQ(w->customScaleBox()->text(), QStringLiteral("2-1.5-1"));
    // The choice is now the applied method, so both rank columns agree.
    EXPECT_EQ(w->verdictLabel()->text(), QStringLiteral("The ranking is the same as now."));
    EXPECT_EQ(window->statusArea()->field(0), QStringLiteral("Method 2-1.5-1"));
}

TEST_F(MethodWindowTest, TheEditInProgressIsTakenBeforeTheMethodApplies) {
    MethodWindow* w = open();
    ASSERT_NE(w, nullptr);
    // Customer requirement 2's importance, typed and left in its editor.
    QLineEdit* editor = openEditor(session.shape().customerRow(2), DocumentShape::importanceColumn,
                                   QStringLiteral("6"));
    ASSERT_NE(editor, nullptr);
    // The preview's scratch calculations leave the typed text alone.
    w->scaleBox()->setCurrentIndex(2);
    EXPECT_EQ(editor->text(), QStringLiteral("6"));
    QTest::mouseClick(w->applyButton(), Qt::LeftButton);
    EXPECT_EQ(absolute(2), "6.0");  // 6 x 1 on 5-3-1
    // Two separate steps, so one Undo would take back the method and leave the typed 6.
    EXPECT_EQ(session.history().index(), 2u);  // the edit, then the method
}

}  // namespace
}  // namespace kuv

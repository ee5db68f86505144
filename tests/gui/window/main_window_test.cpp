/*
 * Checks the main window as a whole: its state at start-up, the placement of the grid and the
 * widgets laid over it, the menus, the status area, and the question asked on leaving. Expected
 * positions are worked out from a unit width of 18 and a row height of 30 pixels, which hold for
 * the fixed test metrics. Leaving is tested by scripting the dialog answers first, then triggering
 * the exit or closing the window, and then looking at whether it is still visible.
 */
#include "gui/window/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <memory>

#include "core/platform/dialogs.h"
#include "gui/matrix/corner_canvas.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/matrix_view.h"
#include "gui/roof/roof_canvas.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

using MainWindowTest = testing::MainWindowFixture;

TEST_F(MainWindowTest, StartsWithTheDefaultHouseUntitledAndUnmodified) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kuvalan（KUV  v5.5）- 未命名.kuv"));
    EXPECT_FALSE(session.isModified());
    // 190 is the number of pairs among 20 columns, 20 * 19 / 2, with one marker for each pair; the
    // roof is 60 units wide and a column takes three.
    EXPECT_EQ(window->roofCanvas()->markerCount(), 190);
    EXPECT_EQ(session.document().grid.rowCount(), 28);
    EXPECT_EQ(session.document().grid.columnCount(), 104);
    EXPECT_EQ(session.document().rowHeight, 30);  // floor(858 / 28)
    EXPECT_EQ(session.document().unitWidth, 18);  // floor(1915 / 104)
    EXPECT_FALSE(window->toolbarRow()->saveAction()->isEnabled());
}

TEST_F(MainWindowTest, StatusBarShowsWelcomeAndStartUpTime) {
    StatusArea* status = window->statusArea();
    EXPECT_EQ(status->field(0), QStringLiteral("欢迎使用\"KUV\"！"));
    // The clock moves 1250 ms between the start of the timing and the report.
    EXPECT_EQ(status->field(1), QStringLiteral("耗时（启动）：1.25秒"));
    EXPECT_TRUE(status->field(1).startsWith(QStringLiteral("耗时（启动）：")));
    EXPECT_TRUE(status->field(1).endsWith(QStringLiteral("秒")));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(status->mirrorLabel(i)->text(), status->field(i));
    // Month and day are not padded, while hours, minutes and seconds are: 5 December at 8:03:09
    // gives 2021/12/5 and 08:03:09.
    EXPECT_EQ(status->field(3), QStringLiteral("2021/12/5  08:03:09"));
}

TEST_F(MainWindowTest, GridViewShowsTheLayoutWithoutHeadersOrScrollBars) {
    MatrixView* view = window->matrixView();
    EXPECT_FALSE(view->horizontalHeader()->isVisible());
    EXPECT_FALSE(view->verticalHeader()->isVisible());
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(view->columnSpan(0, 0), 20);       // "改进方向"
    EXPECT_EQ(view->rowSpan(1, 0), 6);           // corner
    EXPECT_EQ(view->columnSpan(7, 92), 3);       // improvement ratio of the first customer
    // Column 0 carries 17 units, 306 pixels, and column 1 has no width, so grid column numbers do
    // not translate directly into pixel positions. Column 21 is three units wide, 54 pixels.
    EXPECT_EQ(view->columnWidth(0), 17 * 18);
    EXPECT_EQ(view->columnWidth(1), 0);
    EXPECT_EQ(view->columnWidth(21), 3 * 18);
    EXPECT_EQ(view->rowHeight(27), 30);
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("改进方向"));
    EXPECT_EQ(view->model()->index(7, 96).data().toString(), QStringLiteral("1.0"));
    // Two cells of the same row differ: the value in column 96 can be typed over, the one in
    // column 92 cannot.
    EXPECT_TRUE(view->model()->flags(view->model()->index(7, 96)) & Qt::ItemIsEditable);
    EXPECT_FALSE(view->model()->flags(view->model()->index(7, 92)) & Qt::ItemIsEditable);
    // The rating legend's line break is shown as a line break.
    EXPECT_EQ(view->model()->index(22, 92).data().toString(),
              QStringLiteral("1 - 最差\n5 - 最好"));
}

TEST_F(MainWindowTest, OverlaysSitWhereTheLayoutPutsThem) {
    const int u = 18, rowHeight = 30, gridTop = 160;
    HeaderLabel* importance = window->headerLabel(1);
    EXPECT_EQ(importance->caption(), QStringLiteral("重要度"));
    // With these numbers the label lies at x 307 and y 191 and measures 53 by 179, one pixel less
    // each way than the three units by six rows it covers.
    EXPECT_EQ(importance->geometry(), QRect(1 + 17 * u, gridTop + rowHeight + 1, 3 * u - 1,
                                            6 * rowHeight - 1));
    for (int n = 2; n <= 31; ++n) EXPECT_TRUE(window->headerLabel(n)->isVisible()) << n;
    EXPECT_TRUE(window->headerLabel(2)->caption().isEmpty());
    EXPECT_EQ(window->roofCanvas()->geometry(), QRect(1 + 20 * u, 0, 60 * u, 160));
    EXPECT_EQ(window->cornerCanvas()->geometry(),
              QRect(2, gridTop + rowHeight + 1, 17 * u - 2, 6 * rowHeight - 2));
    EXPECT_EQ(window->cornerCanvas()->technicalCaption()->text(), QStringLiteral("技术\n需求"));
}

TEST_F(MainWindowTest, MenusArePresentAndOnlyBuiltCommandsEnabled) {
    EXPECT_EQ(window->menuBar()->actions().size(), 9);
    EXPECT_EQ(window->menuBar()->actions().front()->text(), QStringLiteral("&F. 文件"));
    EXPECT_TRUE(window->menuAction(MenuCommand::Exit)->isEnabled());
    EXPECT_TRUE(window->menuAction(MenuCommand::Open)->isEnabled());
    EXPECT_TRUE(window->menuAction(MenuCommand::New)->isEnabled());
    EXPECT_FALSE(window->menuAction(MenuCommand::Undo)->isEnabled());
    EXPECT_FALSE(window->menuAction(MenuCommand::Redo)->isEnabled());
    EXPECT_TRUE(window->menuAction(MenuCommand::DisplayChart)->isChecked());
    EXPECT_FALSE(window->menuAction(MenuCommand::MarkTop3)->isChecked());
    EXPECT_TRUE(window->menuAction(MenuCommand::LanguageChinese)->isChecked());
    EXPECT_EQ(window->toolbarRow()->newAction()->toolTip(), QStringLiteral("新建"));
    EXPECT_EQ(window->toolbarRow()->undoAction()->toolTip(), QStringLiteral("撤销"));
}

TEST_F(MainWindowTest, StoredFontPresetIsRestoredAtStartUp) {
    settings.setValue("Fonts", "4");
    DocumentSession secondSession;
    Presentation secondLook;
    // A second window with its own session and presentation, sharing just settings, clock and
    // dialogs with the first. The preset has to be stored before this line, as the window applies
    // it while it is built.
    MainWindow second({dialogs, clock, settings, secondSession, secondLook}, testing::kTestMetrics);
    EXPECT_EQ(second.fontSize(), 11);
    EXPECT_EQ(secondSession.grid().fontSize(7, 0), 15);
    EXPECT_EQ(secondSession.grid().fontSize(0, 21), 22);  // direction marks: twice the base
    EXPECT_TRUE(second.menuAction(MenuCommand::FontMuchLarger)->isChecked());
    EXPECT_FALSE(second.menuAction(MenuCommand::FontDefault)->isChecked());
    EXPECT_EQ(settings.value("Fonts"), "4");
}

TEST_F(MainWindowTest, MarkModifiedAppendsOneStarAndEnablesSave) {
    session.markModified();
    // The second call shows that the star is not appended again.
    session.markModified();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kuvalan（KUV  v5.5）- 未命名.kuv*"));
    EXPECT_TRUE(session.isModified());
    EXPECT_TRUE(window->toolbarRow()->saveAction()->isEnabled());
}

TEST_F(MainWindowTest, BusyIndicatorDisablesTheWindowAndAnimates) {
    // Showing and hiding are a pair: the window stays disabled, and so takes no input, until
    // hideBusy is called.
    window->operationStatus().showBusy();
    EXPECT_TRUE(window->operationStatus().isBusy());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(window->statusArea()->busyBarWidth(), 20);
    window->operationStatus().hideBusy();
    EXPECT_FALSE(window->operationStatus().isBusy());
    EXPECT_TRUE(window->isEnabled());
}

// One way of leaving: the state of the document, the answer given, and the question, buttons and
// outcome expected for it.
struct ExitCase {
    bool modified;
    MessageAnswer answer;
    const char* question;
    MessageButtons buttons;
    bool quits;
};

// gtest finds this through the argument's namespace and uses it in failure messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << (c.modified ? "modified, " : "unmodified, ") << c.question;
}

std::string exitCaseName(const ::testing::TestParamInfo<ExitCase>& info) {
    // Indexed by the value of the answer, so the order must match that of MessageAnswer. The
    // result, such as ModifiedCancel, has to be unique in the suite and made of plain letters and
    // digits, as gtest requires; the question's text would not do.
    static const char* const answers[] = {"Ok", "Cancel", "Yes", "No"};
    return std::string(info.param.modified ? "Modified" : "Unmodified") +
           answers[static_cast<int>(info.param.answer)];
}

class ExitQuestionTest : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitQuestionTest, ExitAsksAndCancelKeepsTheProgramRunning) {
    const ExitCase& c = GetParam();
    if (c.modified) session.markModified();
    // The script must be filled before the exit is triggered, as the question takes its answer at
    // once and an empty script means Cancel.
    dialogs.answers.push_back(c.answer);
    window->menuAction(MenuCommand::Exit)->trigger();

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, c.question);
    EXPECT_EQ(dialogs.asked[0].caption, "警告：");
    EXPECT_EQ(dialogs.asked[0].buttons, c.buttons);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Warning);
    EXPECT_EQ(window->isVisible(), !c.quits);
    if (!c.quits) {
        EXPECT_TRUE(window->isEnabled());
    }
}

// An unmodified document offers Ok and Cancel, a modified one Yes, No and Cancel. Yes is left out
// here because its outcome depends on whether the file gets written, which the last test covers.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExitQuestionTest,
    ::testing::Values(
        ExitCase{false, MessageAnswer::Cancel, "确认退出吗？", MessageButtons::OkCancel, false},
        ExitCase{false, MessageAnswer::Ok, "确认退出吗？", MessageButtons::OkCancel, true},
        ExitCase{true, MessageAnswer::Cancel, "是否保存修改？", MessageButtons::YesNoCancel, false},
        ExitCase{true, MessageAnswer::No, "是否保存修改？", MessageButtons::YesNoCancel, true}),
    exitCaseName);

TEST_F(MainWindowTest, WindowCanGoWhileTheGridHasTheFocusOrAnEditorIsOpen) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    openEditor(7, 18, "4");
    window.reset();
    // The session outlives its window and is not tied to anything the window left behind.
    EXPECT_TRUE(session.setCellText(7, 21, "9"));
    window = std::make_unique<MainWindow>(
        WindowServices{dialogs, clock, settings, session, presentation}, testing::kTestMetrics);
    window->show();
    typeInto(7, 24, "3");
    EXPECT_EQ(view()->model()->index(7, 24).data().toString(), QStringLiteral("3"));
}

TEST_F(MainWindowTest, YesToSavingQuitsOnlyWhenTheDocumentWasWritten) {
    session.markModified();
    // Untitled: Yes asks where to save; a cancelled dialog keeps the program open.
    dialogs.answers = {MessageAnswer::Yes};
    // The file script is empty, so the request for a name returns nothing, as a cancelled dialog
    // does.
    window->close();
    EXPECT_TRUE(window->isVisible());
    // A file that cannot be written keeps it open too.
    dialogs.answers = {MessageAnswer::Yes};
    dialogs.files = {tempPath("no-such-folder/doc.kuv")};
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(session.isModified());

    // Assigning replaces whatever is left of the script. The Ok behind the Yes is there for a
    // further message, which would otherwise get Cancel.
    dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    dialogs.files = {tempPath("doc.kuv")};
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(session.isModified());
}

}  // namespace
}  // namespace kuv

/*
 * Checks what the user can change directly in the main window: the toolbar row with its autosave
 * interval, and the captions in the corner of the matrix, along with the clock in the status area.
 * A caption edit runs from a double click through a text dialog into the document, and from there
 * to the label, the window title and the modified state. Dialog answers are queued in
 * dialogs.typed and used up in order, one for each dialog.
 */
#include <QLabel>
#include <QTimer>
#include <QToolBar>

#include "gui/io/document_commands.h"
#include "gui/matrix/corner_canvas.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class ViewOptionsTest : public testing::MainWindowFixture {
protected:
    ToolbarRow* row() { return window->toolbarRow(); }
    void doubleClick(QLabel* caption) {
        // The click goes to the centre of the label, and pending events run before the caller
        // looks at the result.
        QTest::mouseDClick(caption, Qt::LeftButton, {}, caption->rect().center());
        settle();
    }
};

TEST_F(ViewOptionsTest, HidingTheToolbarRowEmptiesTheIntervalAndStopsTheAutosave) {
    row()->intervalBox()->setText(QStringLiteral("5"));
    // The box counts minutes and the period milliseconds: 5 gives 300000.
    ASSERT_EQ(window->autosavePeriodMs(), 5 * 60 * 1000);
    QAction* display = window->menuAction(MenuCommand::DisplayToolbar);
    ASSERT_TRUE(display->isChecked());
    display->trigger();
    EXPECT_FALSE(display->isChecked());
    EXPECT_FALSE(row()->intervalBox()->isVisible());
    EXPECT_FALSE(row()->autosaveCaption()->isVisible());
    EXPECT_FALSE(row()->findChild<QToolBar*>()->isVisible());
    // A period of 0 means that autosave is off.
    EXPECT_EQ(window->autosavePeriodMs(), 0);
    row()->intervalBox()->setText(QStringLiteral("3"));  // typed while hidden: ignored below
    display->trigger();
    EXPECT_TRUE(row()->intervalBox()->isVisible());
    EXPECT_TRUE(row()->findChild<QToolBar*>()->isVisible());
    // Showing the row again must not bring in the 3 typed meanwhile, which would give a period of
    // 180000.
    EXPECT_TRUE(row()->intervalBox()->text().isEmpty());
    EXPECT_EQ(window->autosavePeriodMs(), 0);
}

TEST_F(ViewOptionsTest, CornerCaptionsAreEditedByDoubleClick) {
    CornerCanvas* corner = window->cornerCanvas();
    EXPECT_EQ(corner->technicalCaption()->toolTip(), QStringLiteral("双击可修改..."));
    // The session starts out unmodified, so the star in the title below can only come from the
    // edit.
    markSaved();
    // The first answer is for the technical caption, the second for the customer caption further
    // down.
    dialogs.typed = {"质量 特性 多余", "客户 需求"};
    doubleClick(corner->technicalCaption());
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    // The line break of the caption is offered as a blank, the same form in which the user types
    // one.
    EXPECT_EQ(dialogs.inputs[0].initialText, "技术 需求");
    EXPECT_EQ(dialogs.inputs[0].caption, "请输入：");
    EXPECT_EQ(dialogs.inputs[0].prompt, "提示：单个空格强制换行，最多支持两行");
    // Each blank becomes a line break and only two lines are kept, so the third word is dropped.
    EXPECT_EQ(corner->technicalCaption()->text(), QStringLiteral("质量\n特性"));
    EXPECT_TRUE(session.isModified());
    EXPECT_TRUE(window->windowTitle().endsWith('*'));

    // The customer caption confirmed as it was: nothing to save, yet Save is offered.
    markSaved();
    doubleClick(corner->customerCaption());
    EXPECT_FALSE(session.isModified());
    EXPECT_FALSE(window->windowTitle().endsWith('*'));
    EXPECT_TRUE(row()->saveAction()->isEnabled());

    // Saved, read back, and kept through a language switch.
    const std::string path = tempPath("captions.kuv");
    ASSERT_TRUE(session.save(path, false, clock.now()).ok());
    ASSERT_TRUE(window->documentCommands().openPath(path));
    EXPECT_EQ(corner->technicalCaption()->text(), QStringLiteral("质量\n特性"));
    presentation.setEnglish(true);
    EXPECT_EQ(corner->technicalCaption()->text(), QStringLiteral("质量\n特性"));
    EXPECT_EQ(corner->technicalCaption()->toolTip(), QStringLiteral("double click to modify..."));
}

TEST_F(ViewOptionsTest, AnEditedCaptionSurvivesALanguageSwitchBeforeItIsSaved) {
    // The label shows "\n" between the lines, but the document stores "\r\n", as the checks below
    // expect.
    dialogs.typed = {"Quality Features"};
    ASSERT_TRUE(window->cornerCanvas()->technicalCaption());
    doubleClick(window->cornerCanvas()->technicalCaption());
    // Switching there and back sets the default captions twice; an edited one must escape both
    // times.
    presentation.setEnglish(true);
    presentation.setEnglish(false);
    EXPECT_EQ(session.document().cornerTechnicalCaption, "Quality\r\nFeatures");
    // The caption that was not edited follows the language.
    EXPECT_EQ(session.document().cornerCustomerCaption, "客户\r\n需求");
    // An empty optional stands for a cancelled dialog, as opposed to an empty text.
    dialogs.typed = {std::nullopt};
    doubleClick(window->cornerCanvas()->technicalCaption());  // cancelled: nothing changes
    EXPECT_EQ(session.document().cornerTechnicalCaption, "Quality\r\nFeatures");
}

TEST_F(ViewOptionsTest, TheClockShowsTheTimeAndTicksEverySecond) {
    // The time comes from the fixture's clock and not from the system, so the text is fixed.
    EXPECT_EQ(window->statusArea()->field(3), QStringLiteral("2021/12/5  08:03:09"));
    bool ticking = false;
    // The timer is recognised by its interval among all timers of the window, which spares the
    // test a real second of waiting.
    for (const QTimer* timer : window->findChildren<QTimer*>())
        ticking |= timer->isActive() && timer->interval() == 1000;
    EXPECT_TRUE(ticking);
}

}  // namespace
}  // namespace kuv

/*
 * Checks the commands that change the roof and row heights on a real main window: steps, typed
 * numbers, refusals, undo, and heights read back from a saved file. The tests fire menu actions
 * through trigger, while scripted dialogs supply the typed answers and record prompts and
 * refusals. expectPlacedFor then compares the document with the widgets laid out from it. The roof
 * starts at 160 and steps by 10 within 100 to 250, whereas the upper limit for rows depends on the
 * screen and the roof.
 */
#include <QScrollBar>

#include <algorithm>

#include "core/presentation/texts.h"
#include "core/matrix/heights.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/corner_canvas.h"
#include "gui/matrix/header_label.h"
#include "gui/roof/height_commands.h"
#include "gui/roof/roof_canvas.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class HeightsTest : public testing::MainWindowFixture {
protected:
    HeightCommands& heights() { return window->heightCommands(); }
    const HouseDocument& doc() { return session.document(); }
    // Runs the command through its menu action, then pumps the event loop so that queued work is
    // done before a test reads the widgets.
    void trigger(MenuCommand command) {
        window->menuAction(command)->trigger();
        settle();
    }
    // Everything placed from the heights sits where the heights put it.
    void expectPlacedFor(int roofHeight, int rowHeight) {
        EXPECT_EQ(doc().roofHeight, roofHeight);
        EXPECT_EQ(doc().rowHeight, rowHeight);
        EXPECT_EQ(window->roofCanvas()->height(), roofHeight);
        EXPECT_EQ(view()->geometry().top(), roofHeight);
        EXPECT_EQ(view()->rowHeight(3), rowHeight);
        // With a roof of 160 and rows of 18, both tops are 160 + 18 + 1 = 179, and the label is 6
        // * 18 - 1 = 107 high.
        EXPECT_EQ(window->cornerCanvas()->geometry().top(), roofHeight + rowHeight + 1);
        EXPECT_EQ(window->headerLabel(2)->geometry().top(), roofHeight + rowHeight + 1);
        EXPECT_EQ(window->headerLabel(2)->height(), 6 * rowHeight - 1);
        const auto expected =
            markerPlacements(doc().shape.M(), window->roofCanvas()->width(), roofHeight);
        // Stops the helper before the loop could index past the shorter list; the calling test
        // itself carries on.
        ASSERT_EQ(window->roofCanvas()->markers().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(window->roofCanvas()->markers()[i].rect, expected[i].rect) << i;
    }
};

TEST_F(HeightsTest, RoofStepsMoveEverythingAndStopAtTheTop) {
    // Painted before the save, so the saved state includes the marker and undoing the height steps
    // must leave it alone. Marker numbers start at 1, so marker 7 is element 6.
    session.paintMarker(7, Brush::Negative);
    markSaved();
    // A higher roof leaves less room below: rows that would no longer fit come down with it.
    const int row = doc().rowHeight;
    // Uses the row height from before the first step, so the original rows are expected back once
    // undo lowers the roof again.
    const auto rowAt = [&](int roof) {
        return std::min(row, fittingRowHeight(window->screenMetrics(), roof, doc().shape));
    };
    for (int i = 0; i < 5; ++i) trigger(MenuCommand::RoofHeightUp);
    expectPlacedFor(210, rowAt(210));
    // 210 + 4 * 10 lands exactly on the limit of 250, which is still accepted; the step after it
    // would need 260.
    for (int i = 0; i < 4; ++i) trigger(MenuCommand::RoofHeightUp);
    expectPlacedFor(250, rowAt(250));
    EXPECT_TRUE(dialogs.asked.empty());
    trigger(MenuCommand::RoofHeightUp);
    expectPlacedFor(250, rowAt(250));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "请输入[100-250]之间的整数。");
    // The markers keep their colours; the file keeps the heights, so they are a change to save
    // and each is a step of its own.
    EXPECT_EQ(doc().markers[6], Correlation::Negative);
    EXPECT_NE(window->roofCanvas()->markerFill(7), window->roofCanvas()->markerFill(1));
    EXPECT_TRUE(session.isModified());
    EXPECT_TRUE(window->windowTitle().endsWith('*'));
    trigger(MenuCommand::Undo);
    expectPlacedFor(240, rowAt(240));
    // With the undo above, this takes back the nine accepted steps. Had the refused tenth been
    // recorded too, the roof would stop at 170.
    for (int i = 0; i < 8; ++i) trigger(MenuCommand::Undo);
    expectPlacedFor(160, rowAt(160));
    EXPECT_EQ(doc().markers[6], Correlation::Negative);
    EXPECT_FALSE(session.isModified());
}

TEST_F(HeightsTest, CustomRoofHeightTakesTheTypedNumberOrExplainsTheRange) {
    // The fraction is dropped, 99 and 251 miss the range by one, and nullopt is a cancel, which
    // says nothing. Four prompts therefore give two refusals.
    dialogs.typed = {"120.9", "99", "251", std::nullopt};
    trigger(MenuCommand::RoofHeightCustom);
    expectPlacedFor(120, doc().rowHeight);
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].prompt, "请输入[100-250]之间的整数。\r\n当前屋顶高度：160");
    EXPECT_EQ(dialogs.inputs[0].initialText, "");
    trigger(MenuCommand::RoofHeightCustom);
    trigger(MenuCommand::RoofHeightCustom);
    trigger(MenuCommand::RoofHeightCustom);  // cancelled
    EXPECT_EQ(doc().roofHeight, 120);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    for (const auto& refusal : dialogs.asked) EXPECT_EQ(refusal.text, "请输入[100-250]之间的整数。");
}

TEST_F(HeightsTest, RowHeightKeepsWithinWhatTheScreenGives) {
    // The first document's rows are as high as the grid allows: a step up is refused.
    const int max = doc().maxRowHeight;
    ASSERT_EQ(doc().rowHeight, max);
    trigger(MenuCommand::RowHeightUp);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "请输入[15-" + std::to_string(max) + "]之间的整数。");
    trigger(MenuCommand::RowHeightDown);
    expectPlacedFor(160, max - 1);

    const int fitting =
        fittingRowHeight(window->screenMetrics(), 160, doc().shape);
    const std::string range = "请输入[15-" + std::to_string(fitting) + "]之间的整数。";
    // The first two numbers lie one outside each end of the range. Their refusals are entries 1
    // and 2, because entry 0 came from the refused step up.
    dialogs.typed = {"14", std::to_string(fitting + 1), "18"};
    for (int i = 0; i < 3; ++i) trigger(MenuCommand::RowHeightCustom);
    EXPECT_EQ(dialogs.inputs[0].prompt,
              range + "\r\n当前行高：" + std::to_string(max - 1));
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(dialogs.asked[1].text, range);
    EXPECT_EQ(dialogs.asked[2].text, range);
    expectPlacedFor(160, 18);
    EXPECT_TRUE(session.isModified());
}

// Whatever the roof, every row the grid has is within the grid's area: nothing scrolls, and the
// largest row height offered is one that fits.
TEST_F(HeightsTest, EveryRoofKeepsEveryRowWithinTheGridsArea) {
    for (int roof = 100; roof <= 250; roof += 10) {
        dialogs.typed = {std::to_string(roof)};
        trigger(MenuCommand::RoofHeightCustom);
        // Must be read after the roof command has run, since the largest row height changes with
        // the roof.
        dialogs.typed = {std::to_string(doc().maxRowHeight)};
        trigger(MenuCommand::RowHeightCustom);
        ASSERT_EQ(doc().rowHeight, doc().maxRowHeight) << roof;
        int rows = 0;
        for (int r = 0; r < grid().rowCount(); ++r) rows += view()->rowHeight(r);
        EXPECT_LE(rows, view()->viewport()->height()) << roof;
        EXPECT_EQ(view()->verticalScrollBar()->value(), 0) << roof;
    }
    // A step up from the largest is refused.
    dialogs.asked.clear();
    trigger(MenuCommand::RowHeightUp);
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(HeightsTest, EnglishPromptsAndHeightsSurviveSaveAndOpen) {
    presentation.setEnglish(true);
    dialogs.typed = {"200"};
    trigger(MenuCommand::RoofHeightCustom);
    EXPECT_EQ(dialogs.inputs[0].prompt, "Please enter the number [100-250].\r\nCurrent roof height: 160");
    trigger(MenuCommand::RowHeightDown);
    const int row = doc().rowHeight;
    const std::string path = tempPath("heights.kuv");
    ASSERT_TRUE(session.save(path, false, clock.now()).ok());
    // Moves the open document to 190, so the 200 expected after opening can only come from the
    // file.
    trigger(MenuCommand::RoofHeightDown);
    ASSERT_TRUE(window->documentCommands().openPath(path));
    settle();
    expectPlacedFor(200, row);
}

}  // namespace
}  // namespace kuv

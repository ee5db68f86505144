/*
 * Drives the roof's marker painting, correlation highlighting and overview window through the
 * controller, the brush boxes and the menu. The paint helper ticks a brush and presses a marker,
 * which changes the document held by the session; the tests then read the markers, brushes and
 * modified state back from there. Scripted dialogs record the messages shown and answer the
 * question asked before everything is cleared.
 */
#include <QCheckBox>

#include "core/io/document_file.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/header_label.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/roof_controller.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class RoofControllerTest : public testing::MainWindowFixture {
protected:
    RoofController& roof() { return window->roof(); }
    // Markers are numbered from 1 but stored from 0, so marker 20 is element 19.
    Correlation marker(int n) { return session.document().markers.at(static_cast<size_t>(n - 1)); }
    // The click toggles the box, so the brush must not be ticked already: two calls in a row with
    // the same brush would untick it before the second press.
    void paint(Brush brush, int n) {
        window->brushPanel()->box(brush)->click();
        roof().markerLeftPressed(n);
    }
};

TEST_F(RoofControllerTest, BrushesPaintTheMarkerTheyAreTickedFor) {
    paint(Brush::Positive, 1);
    EXPECT_EQ(marker(1), Correlation::Positive);
    paint(Brush::Negative, 1);
    EXPECT_EQ(marker(1), Correlation::Negative);
    EXPECT_FALSE(window->brushPanel()->box(Brush::Positive)->isChecked());
    // Ticking Negative has unticked Positive, and the document mirrors the boxes: element 1 stands
    // for Negative.
    EXPECT_EQ(session.document().brushes, (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(session.isModified());
    // The ticked brush's legend is one point larger.
    EXPECT_EQ(window->brushPanel()->legend(Brush::Negative)->font().pointSize(),
              window->fontSize() + 1);
}

TEST_F(RoofControllerTest, ClearBrushOnAnEmptyMarkerChangesNothing) {
    paint(Brush::Clear, 5);
    EXPECT_EQ(marker(5), Correlation::None);
    // Ticking the brush changed the document's brushes, yet neither that nor the press without
    // effect counts as a change to save or an undo step.
    EXPECT_FALSE(session.isModified());
    EXPECT_FALSE(window->menuAction(MenuCommand::Undo)->isEnabled());
}

TEST_F(RoofControllerTest, WithoutABrushTheClickExplainsAndPaintsNothing) {
    roof().markerLeftPressed(1);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "请首先选择左侧选择框！");
    EXPECT_EQ(marker(1), Correlation::None);
    EXPECT_FALSE(session.isModified());
}

TEST_F(RoofControllerTest, RightClickHighlightsBothRequirementsOnlyWhenTheItemIsTicked) {
    paint(Brush::Positive, 1);  // pair (1, 2): labels 2 and 3
    roof().markerRightPressed(1, {});
    EXPECT_TRUE(window->headerLabel(2)->isHighlighted());
    EXPECT_TRUE(window->headerLabel(3)->isHighlighted());
    EXPECT_FALSE(window->headerLabel(4)->isHighlighted());
    roof().rightReleased(1);
    EXPECT_FALSE(window->headerLabel(2)->isHighlighted());

    // Marker 1 is still positive, so the unticked item is the only reason left for the labels to
    // stay plain.
    window->menuAction(MenuCommand::MarkCorrelation)->setChecked(false);
    roof().markerRightPressed(1, {});
    EXPECT_FALSE(window->headerLabel(2)->isHighlighted());
}

TEST_F(RoofControllerTest, TickingMarkCorrelationAgainExplainsIt) {
    QAction* item = window->menuAction(MenuCommand::MarkCorrelation);
    // The item starts ticked, so the first trigger turns it off and the second turns it on again.
    item->trigger();  // unticks: nothing said
    EXPECT_TRUE(dialogs.asked.empty());
    item->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "右键查看相关性。");
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Information);
}

TEST_F(RoofControllerTest, ClearingAllAsksAndNoKeepsEverything) {
    paint(Brush::Negative, 3);
    // Saving clears the modified state left by the painting, so the check after the No answer
    // shows that refusing changed nothing.
    markSaved();
    dialogs.answers = {MessageAnswer::No};
    window->menuAction(MenuCommand::ClearCorrelations)->trigger();
    EXPECT_EQ(dialogs.asked.back().text, "确认清空全部相关性吗（屋顶部分）？");
    EXPECT_EQ(dialogs.asked.back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(marker(3), Correlation::Negative);
    EXPECT_FALSE(session.isModified());

    dialogs.answers = {MessageAnswer::Yes};
    window->menuAction(MenuCommand::ClearCorrelations)->trigger();
    EXPECT_EQ(marker(3), Correlation::None);
    EXPECT_TRUE(session.isModified());
}

TEST_F(RoofControllerTest, OverviewListsCorrelationsAndClosesWhenPainted) {
    paint(Brush::Positive, 1);
    paint(Brush::Negative, 20);  // level 2 starts at 20 with M = 20: pair (1, 3)
    window->menuAction(MenuCommand::PreviewCorrelations)->trigger();
    // This pointer is good only until the next paint, which closes the window; after that the
    // controller has to be asked again.
    CorrelationOverviewWindow* overview = roof().overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->positiveHeading(), QStringLiteral("正相关（1）"));
    EXPECT_EQ(overview->negativeHeading(), QStringLiteral("负相关（1）"));
    EXPECT_EQ(overview->size(), QSize(400, 250));
    paint(Brush::Positive, 2);
    // Lets pending events run, so the check holds whether the window goes at once or through the
    // queue.
    QCoreApplication::processEvents();
    EXPECT_EQ(roof().overview(), nullptr);
}

TEST_F(RoofControllerTest, ReadDocumentTicksTheSavedBrushAndPaintsTheRoof) {
    paint(Brush::Negative, 7);
    const std::string path = tempPath("roof.kuv");
    ASSERT_TRUE(saveDocumentFile(session.document(), path).ok());
    // Makes both the ticked brush and marker 7 differ from the file, so the checks after opening
    // can pass only if both were read back.
    window->brushPanel()->box(Brush::Positive)->click();
    session.clearCorrelations();

    ASSERT_TRUE(window->documentCommands().openPath(path));
    EXPECT_TRUE(window->brushPanel()->box(Brush::Negative)->isChecked());
    EXPECT_FALSE(window->brushPanel()->box(Brush::Positive)->isChecked());
    EXPECT_EQ(marker(7), Correlation::Negative);
}

}  // namespace
}  // namespace kuv

#include <QAction>

#include "core/presentation/color.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/shape_commands_controller.h"
#include "gui/roof/roof_canvas.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class ShapeAndUndoTest : public testing::MainWindowFixture {
protected:
    QAction* item(MenuCommand id) { return window->menuAction(id); }
    void at(int row, int column) { view()->setCurrentIndex(view()->model()->index(row, column)); }
};

TEST_F(ShapeAndUndoTest, UndoAndRedoPutASingleCellBack) {
    typeInto(7, 21, "9");
    EXPECT_TRUE(item(MenuCommand::Undo)->isEnabled());
    EXPECT_FALSE(item(MenuCommand::Redo)->isEnabled());
    item(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().text(7, 21), "");
    EXPECT_FALSE(item(MenuCommand::Undo)->isEnabled());
    EXPECT_TRUE(item(MenuCommand::Redo)->isEnabled());
    item(MenuCommand::Redo)->trigger();
    EXPECT_EQ(grid().text(7, 21), "9");
}

TEST_F(ShapeAndUndoTest, TheUsualKeysUndoAndRedoAndRecalculateLikeTheToolbar) {
    typeInto(7, 18, "5");
    typeInto(7, 21, "9");
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid().text(7, 21), "");
    // The weights and the score colour follow at once: no stale result for a keyboard user.
    EXPECT_EQ(grid().background(7, 21), colors::white);
    EXPECT_EQ(grid().text(22, 21), "0.0");
    EXPECT_TRUE(window->toolbarRow()->redoAction()->isEnabled());
    QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(grid().text(7, 21), "9");
    EXPECT_EQ(grid().background(7, 21), colors::strongScore);
    EXPECT_EQ(grid().text(22, 21), "45.0");
    // The menu still shows the keys.
    EXPECT_FALSE(item(MenuCommand::Undo)->shortcut().isEmpty());
}

TEST_F(ShapeAndUndoTest, UndoAndRedoAreChangesToSave) {
    typeInto(7, 21, "9");
    markSaved();
    item(MenuCommand::Undo)->trigger();
    EXPECT_TRUE(session.isModified());
    markSaved();
    window->toolbarRow()->redoAction()->setEnabled(true);
    window->toolbarRow()->redoAction()->trigger();
    EXPECT_TRUE(session.isModified());
    // With nothing to undo nothing changes.
    markSaved();
    item(MenuCommand::Undo)->trigger();
    item(MenuCommand::Undo)->trigger();
    markSaved();
    window->toolbarRow()->undoAction()->trigger();
    EXPECT_FALSE(session.isModified());
}

TEST_F(ShapeAndUndoTest, UndoneCompetitorNameStaysInEveryPlaceItIsKept) {
    // Competitor A: name cell (24, 0), header cell (1, 81), label 22.
    typeInto(24, 0, "Acme");
    typeInto(24, 0, "Beta");
    for (const int cursorRow : {7, 24}) {
        SCOPED_TRACE(cursorRow == 24 ? "cursor on the name cell" : "cursor elsewhere");
        at(cursorRow, cursorRow == 24 ? 0 : 18);
        window->toolbarRow()->undoAction()->setEnabled(true);
        window->toolbarRow()->undoAction()->trigger();  // recalculates
        const std::string expected = cursorRow == 7 ? "Acme" : "";
        EXPECT_EQ(grid().text(24, 0), expected);
        EXPECT_EQ(grid().text(1, 81), expected);
        EXPECT_EQ(window->headerLabel(22)->caption().toStdString(), expected);
    }
    // And back again from the header cell's side.
    typeInto(1, 81, "Gamma");
    at(24, 0);
    window->toolbarRow()->undoAction()->trigger();
    EXPECT_EQ(grid().text(1, 81), "");
    EXPECT_EQ(grid().text(24, 0), "");
    EXPECT_TRUE(window->headerLabel(22)->caption().isEmpty());
}

TEST_F(ShapeAndUndoTest, MenuUndoKeepsTheOldColourAndTheToolbarRecomputes) {
    typeInto(7, 18, "5");
    typeInto(7, 21, "9");
    item(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().background(7, 21), colors::strongScore);  // not recalculated yet
    EXPECT_EQ(grid().text(22, 21), "45.0");

    item(MenuCommand::Redo)->trigger();
    window->toolbarRow()->undoAction()->setEnabled(true);
    window->toolbarRow()->undoAction()->trigger();
    EXPECT_EQ(grid().background(7, 21), colors::white);
    EXPECT_EQ(grid().text(22, 21), "0.0");
    // The buttons mirror the menu items: the importance edit is still there to undo.
    EXPECT_TRUE(window->toolbarRow()->undoAction()->isEnabled());
    EXPECT_TRUE(window->toolbarRow()->redoAction()->isEnabled());
    window->toolbarRow()->undoAction()->trigger();
    EXPECT_FALSE(window->toolbarRow()->undoAction()->isEnabled());
    EXPECT_EQ(grid().text(7, 18), "");
}

TEST_F(ShapeAndUndoTest, AfterInsertRowOnlyTheNextEditCanBeUndone) {
    typeInto(7, 21, "9");
    // N = 15 is the largest shape: make room first.
    at(8, 21);
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::DeleteRow));
    EXPECT_EQ(grid().rowCount(), 27);
    EXPECT_FALSE(item(MenuCommand::Undo)->isEnabled());
    at(8, 21);
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::InsertRow));
    EXPECT_EQ(grid().rowCount(), 28);
    EXPECT_EQ(grid().text(8, 96), "1.0");
    EXPECT_FALSE(item(MenuCommand::Undo)->isEnabled());
    EXPECT_FALSE(item(MenuCommand::Redo)->isEnabled());
    EXPECT_TRUE(window->statusArea()->field(1).startsWith(QStringLiteral("耗时（插入一行）：")));

    typeInto(9, 24, "3");
    item(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().text(9, 24), "");
    EXPECT_FALSE(item(MenuCommand::Undo)->isEnabled());
    EXPECT_EQ(grid().text(7, 21), "9");  // the edit before the insert stays
}

TEST_F(ShapeAndUndoTest, RefusedCommandChangesNothingButDisablesTheItems) {
    typeInto(7, 21, "9");
    at(7, 21);
    EXPECT_FALSE(window->shapeCommands().run(ShapeCommand::InsertRow));  // N = 15 already
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "行数达到最大值，插入一行失败！");
    EXPECT_EQ(grid().rowCount(), 28);
    EXPECT_FALSE(item(MenuCommand::Undo)->isEnabled());

    at(1, 0);  // the corner: the place is checked before the limit
    EXPECT_FALSE(window->shapeCommands().run(ShapeCommand::InsertColumn));
    EXPECT_EQ(dialogs.asked.back().text, "禁止插入一列！");

    typeInto(8, 21, "3");  // the history survived the refusals
    item(MenuCommand::Undo)->trigger();
    item(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().text(7, 21), "");
}

TEST_F(ShapeAndUndoTest, ColumnCommandsMoveNamesAndKeepCorrelationsOnTheirRequirements) {
    dialogs.typed = {"first", "second"};
    emit window->headerLabel(2)->doubleClicked(2);
    emit window->headerLabel(3)->doubleClicked(3);
    session.paintMarker(1, Brush::Positive);  // (1, 2)

    at(7, 24);  // technical requirement 2
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::DeleteColumn));
    EXPECT_EQ(session.document().shape.M(), 19);
    EXPECT_EQ(window->roofCanvas()->markerCount(), 171);
    EXPECT_EQ(window->headerLabel(2)->caption(), QStringLiteral("first"));
    EXPECT_TRUE(window->headerLabel(3)->caption().isEmpty());
    EXPECT_FALSE(window->headerLabel(21)->isVisible());
    EXPECT_EQ(session.document().markers[0], Correlation::None);  // its partner is gone

    session.paintMarker(1, Brush::Negative);  // (1, 2) again
    at(7, 24);
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::InsertColumn));
    EXPECT_EQ(session.document().shape.M(), 20);
    EXPECT_EQ(window->roofCanvas()->markerCount(), 190);
    EXPECT_TRUE(window->headerLabel(3)->caption().isEmpty());  // the new requirement 2
    EXPECT_EQ(session.document().markers[19], Correlation::Negative);  // now (1, 3)
    EXPECT_EQ(session.document().markers[0], Correlation::None);
    EXPECT_TRUE(window->statusArea()->field(1).startsWith(QStringLiteral("耗时（插入一列）：")));
}

}  // namespace
}  // namespace kuv

/*
 * Drives the header labels of the main window by emitting their signals directly, so no real mouse
 * events are involved. Renames take their text from the answers queued in the fixture's dialogs,
 * and the tests then compare the label's caption, the grid cell behind it and the session's
 * modified mark. Presses and cursor moves are checked through the outline lines and the view's
 * current index.
 */
#include <QToolTip>

#include "core/matrix/header_labels.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/header_label_controller.h"
#include "gui/matrix/mark_line_overlay.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

using HeaderLabelTest = testing::MainWindowFixture;

// Default shape: M = 20, two competitors; competitor A's label is 22, its header cell (1, 81),
// its name cell in the technical rating rows (24, 0).
TEST_F(HeaderLabelTest, DoubleClickNamesATechnicalRequirement) {
    // Queued before the signal, since the prompt is answered while the emit runs.
    dialogs.typed = {"Weight"};
    emit window->headerLabel(2)->doubleClicked(2);

    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].caption, "请输入（Please input）：");
    EXPECT_EQ(dialogs.inputs[0].initialText, "");
    EXPECT_EQ(window->headerLabel(2)->caption(), QStringLiteral("Weight"));
    // Name labels step three columns each from column 21: label 2 is 21, label 22 is 21 + 20 × 3 =
    // 81.
    EXPECT_EQ(grid().text(1, 21), "Weight");
    EXPECT_TRUE(session.isModified());
}

TEST_F(HeaderLabelTest, RenamingACompetitorReachesTheRatingRowsAndTheSameTextChangesNothing) {
    dialogs.typed = {"Acme"};
    emit window->headerLabel(22)->doubleClicked(22);
    EXPECT_EQ(grid().text(1, 81), "Acme");
    EXPECT_EQ(grid().text(24, 0), "Acme");

    // Clears the mark left by the first rename, so a modified session below could only come from
    // the second.
    markSaved();
    dialogs.typed = {"Acme"};
    emit window->headerLabel(22)->doubleClicked(22);
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(dialogs.inputs.back().initialText, "Acme");
}

// The tip must already be visible, and no second hover follows the rename: the new text has to
// reach the open tip by itself.
TEST_F(HeaderLabelTest, TipShowingWhileRenamingNamesTheNewCaption) {
    emit window->headerLabel(3)->hovered(3);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString before = QToolTip::text();
    dialogs.typed = {"Noise"};
    emit window->headerLabel(3)->doubleClicked(3);
    EXPECT_NE(QToolTip::text(), before);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Noise"));
}

TEST_F(HeaderLabelTest, CancelLeavesTheNameAndTheTitle) {
    // nullopt is a cancelled prompt, distinct from an accepted empty text.
    dialogs.typed = {std::nullopt};
    emit window->headerLabel(5)->doubleClicked(5);
    EXPECT_TRUE(window->headerLabel(5)->caption().isEmpty());
    EXPECT_FALSE(session.isModified());
}

TEST_F(HeaderLabelTest, LeftClickOutlinesTheWholeColumnGroupWhenTheItemIsTicked) {
    emit window->headerLabel(2)->leftPressed(2);
    const MarkLines& lines = window->markLines().lines();
    EXPECT_TRUE(lines.columnShown);
    EXPECT_FALSE(lines.rowShown);
    EXPECT_EQ(lines.column[0].x, 20 * 18);  // grid left 1 + 20u - 1
    // All 28 rows of the default shape at 30 each, 840 in total.
    EXPECT_EQ(lines.column[0].height, 28 * 30);
    EXPECT_EQ(view()->currentIndex().column(), 21);

    window->menuAction(MenuCommand::MarkEntireColumn)->trigger();  // untick
    // Label 2's outline was showing, so this press must also leave none of it behind.
    emit window->headerLabel(3)->leftPressed(3);
    EXPECT_FALSE(window->markLines().lines().columnShown);
}

TEST_F(HeaderLabelTest, TypingAfterAClickOnAFixedCaptionReachesNoHiddenCell) {
    // Importance (label 1) and the target, improvement ratio, sales point and weight captions.
    for (const int label : {1, 25, 26, 27, 28, 29}) {
        SCOPED_TRACE(label);
        markSaved();
        emit window->headerLabel(label)->leftPressed(label);
        const QModelIndex cursor = view()->currentIndex();
        ASSERT_EQ(cursor.row(), 1);
        const std::string before = grid().text(cursor.row(), cursor.column());
        QTest::keyClicks(view(), "7");
        QTest::keyClick(view(), Qt::Key_F2);
        EXPECT_EQ(view()->indexWidget(cursor), nullptr);  // no editor opened on it
        // Return goes to whatever holds the keyboard, so an editor opened on some other cell would
        // commit here and show in the checks below.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : view(), Qt::Key_Return);
        settle();
        EXPECT_EQ(grid().text(cursor.row(), cursor.column()), before);
        EXPECT_FALSE(session.isModified());
        EXPECT_FALSE(session.history().canUndo());
        EXPECT_FALSE(view()->model()->flags(cursor) & Qt::ItemIsEditable);
    }
    // A name label's header cell still takes a typed name.
    emit window->headerLabel(2)->leftPressed(2);
    EXPECT_TRUE(view()->model()->flags(view()->currentIndex()) & Qt::ItemIsEditable);
}

TEST_F(HeaderLabelTest, CursorMovesOutlineTheRowAndHideOnTheImportanceRows) {
    view()->setFocus();
    view()->setCurrentIndex(view()->model()->index(9, 24));
    // Both outlines must be up first, or their absence on row 22 would prove nothing.
    EXPECT_TRUE(window->markLines().lines().rowShown);
    EXPECT_TRUE(window->markLines().lines().columnShown);
    view()->setCurrentIndex(view()->model()->index(22, 24));  // absolute importance row
    EXPECT_FALSE(window->markLines().lines().rowShown);
    EXPECT_FALSE(window->markLines().lines().columnShown);
}

}  // namespace
}  // namespace kuv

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
    dialogs.typed = {"Weight"};
    emit window->headerLabel(2)->doubleClicked(2);

    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].caption, "请输入（Please input）：");
    EXPECT_EQ(dialogs.inputs[0].initialText, "");
    EXPECT_EQ(window->headerLabel(2)->caption(), QStringLiteral("Weight"));
    EXPECT_EQ(grid().text(1, 21), "Weight");
    EXPECT_TRUE(session.isModified());
}

TEST_F(HeaderLabelTest, RenamingACompetitorReachesTheRatingRowsAndTheSameTextChangesNothing) {
    dialogs.typed = {"Acme"};
    emit window->headerLabel(22)->doubleClicked(22);
    EXPECT_EQ(grid().text(1, 81), "Acme");
    EXPECT_EQ(grid().text(24, 0), "Acme");

    markSaved();
    dialogs.typed = {"Acme"};
    emit window->headerLabel(22)->doubleClicked(22);
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(dialogs.inputs.back().initialText, "Acme");
}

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
    EXPECT_EQ(lines.column[0].height, 28 * 30);
    EXPECT_EQ(view()->currentIndex().column(), 21);

    window->menuAction(MenuCommand::MarkEntireColumn)->trigger();  // untick
    emit window->headerLabel(3)->leftPressed(3);
    EXPECT_FALSE(window->markLines().lines().columnShown);
}

TEST_F(HeaderLabelTest, CursorMovesOutlineTheRowAndHideOnTheImportanceRows) {
    view()->setFocus();
    view()->setCurrentIndex(view()->model()->index(9, 24));
    EXPECT_TRUE(window->markLines().lines().rowShown);
    EXPECT_TRUE(window->markLines().lines().columnShown);
    view()->setCurrentIndex(view()->model()->index(22, 24));  // absolute importance row
    EXPECT_FALSE(window->markLines().lines().rowShown);
    EXPECT_FALSE(window->markLines().lines().columnShown);
}

}  // namespace
}  // namespace kuv

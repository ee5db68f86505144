/*
 * Types, deletes and moves through the cells of the main window's grid and checks what the user
 * and the document see afterwards. A committed edit is checked, put into its standard form and
 * followed by a calculation pass whose results appear in the weight columns and importance rows.
 * The texts tell whether that pass ran: the fresh layout holds "0", while a computed zero reads
 * "0.0". Further tests cover hints, keyboard focus, the marks on the strongest and weakest rows,
 * and the autosave interval. The scripted dialogs record each message, so a refusal is checked by
 * its text and by the cell's content.
 */
#include <QLineEdit>
#include <QToolTip>

#include "core/io/document_file.h"
#include "core/presentation/color.h"
#include "gui/calc/calculation_commands.h"
#include "gui/matrix/header_label.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// Default shape: N = 15, M = 20, two competitors; R = 92.
constexpr int kFirstCustomer = 7;
// Technical requirement j has its scores in column 3 * j + 18, so the first is in 21 and the
// twentieth in 78.
constexpr int kFirstTechnical = 21;
constexpr int kSalesPoint = 96;
constexpr int kAbsoluteWeight = 98;
// The row right after the fifteen customer requirements: 7 + 15 = 22.
constexpr int kAbsoluteImportanceRow = 22;

using CellEditingTest = testing::MainWindowFixture;

TEST_F(CellEditingTest, RefusedScoreIsExplainedRestoredAndLeavesResults) {
    typeInto(kFirstCustomer, kFirstTechnical, "2");

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "请输入数字： ‘1‘，’3‘或’9'");
    EXPECT_EQ(dialogs.asked[0].caption, "信息：");
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    EXPECT_EQ(grid().text(kFirstCustomer, kFirstTechnical), "");
    // The pass ended before writing anything: the layout's texts are still there.
    EXPECT_EQ(grid().text(kFirstCustomer, kAbsoluteWeight), "0");
    EXPECT_EQ(grid().text(kAbsoluteImportanceRow, kFirstTechnical), "0");
    // A refusal must also end the busy state, or the window would stay blocked after the message.
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->operationStatus().isBusy());
}

TEST_F(CellEditingTest, AcceptedScoreIsPaintedAsASolidBlockAndRecalculates) {
    typeInto(kFirstCustomer, 18, "5");
    typeInto(kFirstCustomer, kFirstTechnical, "9");

    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(grid().background(kFirstCustomer, kFirstTechnical), colors::strongScore);
    // Text and background share one colour, so the digit is hidden and the cell looks like a plain
    // block.
    EXPECT_EQ(grid().format(kFirstCustomer, kFirstTechnical).textColor, colors::strongScore);
    const QVariant shown =
        view()->model()->index(kFirstCustomer, kFirstTechnical).data(Qt::BackgroundRole);
    // The model has to hand out the same colour as the grid, since the view paints from the model.
    EXPECT_EQ(shown.value<QColor>(), QColor(0xFF, 0, 0));
    EXPECT_EQ(grid().text(kFirstCustomer, 18), "5.0");
    // Importance 5 times score 9 gives 45.
    EXPECT_EQ(grid().text(kAbsoluteImportanceRow, kFirstTechnical), "45.0");
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(window->statusArea()->field(1), QStringLiteral("耗时（计算）：1.25秒"));
    // Return went on to the cell below; back on the score, it shows in white on its block.
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(kFirstCustomer + 1, kFirstTechnical));
    // Shift+Return moves up, undoing the step down that Return made after the commit.
    QTest::keyClick(view(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(kFirstCustomer, kFirstTechnical));
    EXPECT_EQ(grid().focusTextColor(), colors::white);
}

TEST_F(CellEditingTest, RefusedSalesPointIsRestoredAndTheWeightsStillComputed) {
    typeInto(kFirstCustomer, kSalesPoint, "2");

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "请输入数字：‘1’, ‘1.2’或‘1.5’");
    EXPECT_EQ(grid().text(kFirstCustomer, kSalesPoint), "1.0");
    // Unlike a refused score, a refused sales point lets the pass go on: "0.0" is a computed
    // value, zero because no importance is entered.
    EXPECT_EQ(grid().text(kFirstCustomer, kAbsoluteWeight), "0.0");
    EXPECT_EQ(grid().text(kAbsoluteImportanceRow, kFirstTechnical), "0.0");
}

TEST_F(CellEditingTest, EditEndedByMovingToAnotherCellStillCounts) {
    const QModelIndex cell = view()->model()->index(kFirstCustomer, 18);
    view()->setCurrentIndex(cell);
    view()->edit(cell);
    // The view creates its editor as a child of the viewport, so it can be found there without
    // going through the fixture's typing helper.
    auto* editor = view()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("7");
    view()->setCurrentIndex(view()->model()->index(kFirstCustomer + 2, 24));  // commits the edit
    // Lets work queued by the commit run before the results are read.
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();

    EXPECT_EQ(grid().text(kFirstCustomer, 18), "7.0");
    EXPECT_TRUE(session.isModified());
    EXPECT_TRUE(window->menuAction(MenuCommand::Undo)->isEnabled());
}

// A name pasted with line breaks (or blanks around it): the cell holds at once what its file
// will hold, so that what the user sees is what is saved and read back.
TEST_F(CellEditingTest, PastedLineBreaksBecomeWhatTheFileKeeps) {
    // A line break inside a name becomes a blank, blanks and breaks at the ends go, and a tab
    // between words stays. The last case shows a number trimmed and then formatted. Each case uses
    // a cell of its own, so all of them are still in the grid when the file is saved.
    const struct {
        int row, column;
        const char* pasted;
        const char* kept;
    } cases[] = {
        {kFirstCustomer, 0, "Easy\nto carry", "Easy to carry"},
        {kFirstCustomer + 1, 0, " Quiet\r\n", "Quiet"},
        {kFirstCustomer + 2, 0, "Cheap\tto run\t", "Cheap\tto run"},
        {1, kFirstTechnical, "Weight\nin kg", "Weight in kg"},
        {kFirstCustomer, 18, " 5 ", "5.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        typeInto(c.row, c.column, QString::fromUtf8(c.pasted));
        EXPECT_EQ(grid().text(c.row, c.column), c.kept);
    }
    const std::string path = tempPath("breaks.kuv");
    ASSERT_TRUE(session.save(path, false, clock.now()).ok());
    HouseDocument read;
    read.unitWidth = 18;
    ASSERT_TRUE(loadDocumentFile(read, path, {}, {}).ok());
    // The same expected texts are compared again, now in a separate document filled from the file.
    for (const auto& c : cases)
        EXPECT_EQ(read.grid.text(c.row, c.column), c.kept) << c.pasted;
}

TEST_F(CellEditingTest, UnchangedEditTriggersNothing) {
    // 1.0 is what the sales point cell holds from the start, so this commit changes nothing.
    typeInto(kFirstCustomer, kSalesPoint, "1.0");
    EXPECT_FALSE(session.isModified());
    // Still the layout's "0", so no calculation pass ran; the status field below likewise still
    // shows the start-up time.
    EXPECT_EQ(grid().text(kFirstCustomer, kAbsoluteWeight), "0");
    EXPECT_TRUE(window->statusArea()->field(1).startsWith(QStringLiteral("耗时（启动）：")));
}

TEST_F(CellEditingTest, DeleteKeyEmptiesInputCellsAndLeavesComputedOnes) {
    typeInto(kFirstCustomer, kFirstTechnical, "3");
    pressDelete(kFirstCustomer, kFirstTechnical);
    EXPECT_EQ(grid().text(kFirstCustomer, kFirstTechnical), "");
    EXPECT_EQ(grid().background(kFirstCustomer, kFirstTechnical), colors::white);

    pressDelete(kFirstCustomer, kAbsoluteWeight);  // read-only
    // The score typed above caused the pass that wrote this 0.0, and Delete must leave it alone.
    EXPECT_EQ(grid().text(kFirstCustomer, kAbsoluteWeight), "0.0");

    typeInto(kFirstCustomer, kSalesPoint, "1.5");
    pressDelete(kFirstCustomer, kSalesPoint);
    // An emptied sales point falls back to the neutral factor 1.0 and does not stay blank as a
    // score does.
    EXPECT_EQ(grid().text(kFirstCustomer, kSalesPoint), "1.0");
}

TEST_F(CellEditingTest, TypedReferenceRowsGiveTheirWeightsDigitForDigit) {
    // Two customers rated by own company and target, three technical requirements.
    const int own = 87, target = 90, ratio = 92;
    struct Input {
        int row, column;
        const char* text;
    } inputs[] = {
        {7, 18, "5"},  {7, own, "3"},  {7, target, "4"},  {7, kSalesPoint, "1.2"},
        {7, 21, "9"},  {7, 24, "3"},   {8, 18, "3"},      {8, own, "2"},
        {8, target, "4"}, {8, 21, "1"}, {8, 27, "9"},     {9, 27, "3"},
    };
    for (const Input& in : inputs) typeInto(in.row, in.column, in.text);
    EXPECT_TRUE(dialogs.asked.empty());

    // The ratio is target over own company: 4 / 3 = 1.333 in the first row and 4 / 2 = 2 in the
    // second. The third row has no ratings and counts as 1.
    EXPECT_EQ(grid().text(7, ratio), "1.333");
    EXPECT_EQ(grid().text(8, ratio), "2.000");
    EXPECT_EQ(grid().text(9, ratio), "1.000");
    // Importance times ratio times sales point: 5 x 4/3 x 1.2 = 8, and 3 x 2 x 1 = 6.
    EXPECT_EQ(grid().text(7, kAbsoluteWeight), "8.0");
    EXPECT_EQ(grid().text(8, kAbsoluteWeight), "6.0");
    // Each weight's share of the total 8 + 6 = 14: 8 / 14 = 0.571 and 6 / 14 = 0.429.
    EXPECT_EQ(grid().text(7, 101), "0.571");
    EXPECT_EQ(grid().text(8, 101), "0.429");
    // The columns add importance times score, not weight times score: 5 x 9 + 3 x 1 = 48. The next
    // two give 5 x 3 = 15 and 3 x 9 = 27; the score 3 in row 9 adds nothing, as that row has no
    // importance.
    EXPECT_EQ(grid().text(kAbsoluteImportanceRow, 21), "48.0");
    EXPECT_EQ(grid().text(kAbsoluteImportanceRow, 24), "15.0");
    EXPECT_EQ(grid().text(kAbsoluteImportanceRow, 27), "27.0");
    // The share of all technical requirements together: 48 / (48 + 15 + 27) = 0.533.
    EXPECT_EQ(grid().text(kAbsoluteImportanceRow + 1, 21), "0.533");
}

TEST_F(CellEditingTest, ClickedCellShowsItsHintOnceTheButtonIsReleased) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    settle();
    clickCell(kFirstCustomer, kFirstTechnical);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("1/3/9"));
    clickCell(kFirstCustomer, 18);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("(0-10]"));

    // Return to the importance below: the same hint, over the new cell.
    const auto tipTop = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("QTipLabel") && window->isVisible()) return window->y();
        return -1;
    };
    const int above = tipTop();
    // Without a visible tooltip the -1 would let the comparison at the end pass for the wrong
    // reason.
    ASSERT_GE(above, 0);
    QTest::keyClick(view(), Qt::Key_Return);
    settle();
    EXPECT_EQ(QToolTip::text(), QStringLiteral("(0-10]"));
    // Screen coordinates grow downwards, so a larger value means that the hint moved down with the
    // cell.
    EXPECT_GT(tipTop(), above);
}

TEST_F(CellEditingTest, ArrowUpIntoTheHeaderBandLandsOnTheRequirementsNameCell) {
    window->activateWindow();
    // Keyboard focus is reported only for the active window, so the window is activated before the
    // view gets the focus.
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    // The first two columns and the last one; in each, Up goes from row 7 straight to row 1, over
    // the header rows between them.
    for (int j : {1, 2, 20}) {
        const int column = 3 * j + 18;
        view()->setCurrentIndex(view()->model()->index(kFirstCustomer, column));
        QTest::keyClick(view(), Qt::Key_Up);
        EXPECT_EQ(view()->currentIndex(), view()->model()->index(1, column)) << j;
    }
    // There typing shows (the label makes way for the editor) and the name reaches the label,
    // which is what is saved; Delete takes it from both.
    openEditor(1, kFirstTechnical, "Weight");
    // Label 2 belongs to technical requirement 1, and the stored captions use the same index.
    EXPECT_FALSE(window->headerLabel(2)->isVisible());
    // The key goes to the open editor, which is the current cell's index widget, and not to the
    // view.
    QTest::keyClick(view()->indexWidget(view()->currentIndex()), Qt::Key_Return);
    settle();
    EXPECT_TRUE(window->headerLabel(2)->isVisible());
    EXPECT_EQ(window->headerLabel(2)->caption(), QStringLiteral("Weight"));
    EXPECT_EQ(document().headerCaptions[2], "Weight");
    // Return went down to the first customer requirement's score; Up is the name again.
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(kFirstCustomer, kFirstTechnical));
    QTest::keyClick(view(), Qt::Key_Up);
    QTest::keyClick(view(), Qt::Key_Delete);
    EXPECT_EQ(grid().text(1, kFirstTechnical), "");
    EXPECT_TRUE(window->headerLabel(2)->caption().isEmpty());
}

TEST_F(CellEditingTest, KeyboardFocusComesBackToTheGridAfterARefusal) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    typeInto(kFirstCustomer, kFirstTechnical, "2");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // Into the refused cell's editor, open again for retyping.
    ASSERT_TRUE(view()->isEditing());
    // The focus must be in the editor itself; on the view, the cell would be open but the typing
    // would not reach it.
    EXPECT_EQ(QApplication::focusWidget(), view()->indexWidget(view()->currentIndex()));
    typeInto(kFirstCustomer, kFirstTechnical, "9");
    EXPECT_EQ(QApplication::focusWidget(), view());
}

TEST_F(CellEditingTest, CursorBoxShowsRowAndColumn) {
    view()->setCurrentIndex(view()->model()->index(9, 24));
    EXPECT_EQ(window->toolbarRow()->cursorBox()->text(), QStringLiteral("9/24"));
}

TEST_F(CellEditingTest, MarkingWithoutDataSaysSoAndStaysUnticked) {
    QAction* top = window->menuAction(MenuCommand::MarkTop3);
    top->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "请填入数据！");
    // Triggering a checkable action ticks it before its handler runs, so the refusal has to take
    // the tick away again.
    EXPECT_FALSE(top->isChecked());
}

TEST_F(CellEditingTest, MarkingTicksTogglesAndAnyEditClearsIt) {
    session.setCellText(kFirstCustomer, 0, "light");
    typeInto(kFirstCustomer, 18, "5");
    // The rating columns follow the twenty technical requirements: 60 + 9 + 18 = 87 here and 60 +
    // 12 + 18 = 90 in the next line.
    typeInto(kFirstCustomer, 3 * 20 + 3 * 3 + 18, "3");  // own company
    typeInto(kFirstCustomer, 3 * 20 + 3 * 4 + 18, "4");  // target
    QAction* top = window->menuAction(MenuCommand::MarkTop3);
    QAction* last = window->menuAction(MenuCommand::MarkLast3);

    top->trigger();
    EXPECT_TRUE(top->isChecked());
    EXPECT_EQ(grid().format(kFirstCustomer, kAbsoluteWeight).textColor, colors::strongScore);
    // The two marks exclude each other, and triggering the active one again removes it.
    last->trigger();
    EXPECT_TRUE(last->isChecked());
    EXPECT_FALSE(top->isChecked());
    last->trigger();
    EXPECT_FALSE(last->isChecked());
    EXPECT_EQ(grid().format(kFirstCustomer, kAbsoluteWeight).textColor, colors::black);

    top->trigger();
    // The edit is in another row, yet the marks of the whole grid must go, because a new
    // importance can change the ranking.
    typeInto(kFirstCustomer + 1, 18, "2");
    EXPECT_FALSE(top->isChecked());
    EXPECT_EQ(grid().format(kFirstCustomer, 0).textColor, colors::black);
}

TEST_F(CellEditingTest, UndoAndRedoClearTheMarksLikeAnyOtherEdit) {
    session.setCellText(kFirstCustomer, 0, "light");
    typeInto(kFirstCustomer, 18, "5");
    typeInto(kFirstCustomer, 3 * 20 + 3 * 3 + 18, "3");  // own company
    typeInto(kFirstCustomer, 3 * 20 + 3 * 4 + 18, "4");  // target
    // A last edit outside the marked row gives undo a step to take back while the first row keeps
    // its data for marking.
    typeInto(kFirstCustomer + 1, 18, "2");
    QAction* top = window->menuAction(MenuCommand::MarkTop3);
    QAction* toolbarUndo = window->toolbarRow()->undoAction();
    QAction* toolbarRedo = window->toolbarRow()->redoAction();
    // Each undo is followed by a redo, so the second pair starts from the same document as the
    // first.
    const std::vector<std::pair<const char*, QAction*>> steps = {
        {"menu undo", window->menuAction(MenuCommand::Undo)},
        {"menu redo", window->menuAction(MenuCommand::Redo)},
        {"toolbar undo", toolbarUndo},
        {"toolbar redo", toolbarRedo},
    };
    for (const auto& [name, action] : steps) {
        SCOPED_TRACE(name);
        top->trigger();
        ASSERT_TRUE(top->isChecked());
        ASSERT_EQ(grid().format(kFirstCustomer, kAbsoluteWeight).textColor, colors::strongScore);
        // A disabled action ignores trigger(), and the test is about the marks and not about when
        // the actions are enabled.
        action->setEnabled(true);
        action->trigger();
        EXPECT_FALSE(top->isChecked());
        EXPECT_EQ(grid().format(kFirstCustomer, kAbsoluteWeight).textColor, colors::black);
    }
}

TEST_F(CellEditingTest, AutosaveIntervalBoxTakesOneToFifteenMinutes) {
    QLineEdit* box = window->toolbarRow()->intervalBox();
    // Setting the text is enough for the interval to take effect, with no Return: 5 minutes are 5
    // x 60000 = 300000 ms.
    box->setText("5");
    EXPECT_EQ(window->autosavePeriodMs(), 300000);
    EXPECT_TRUE(dialogs.asked.empty());
    box->setText("20");
    // A value out of range turns the period to 0 and does not keep the 5 minutes set before.
    EXPECT_EQ(window->autosavePeriodMs(), 0);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "请输入一个数字：‘[1-15]’");
}

}  // namespace
}  // namespace kuv

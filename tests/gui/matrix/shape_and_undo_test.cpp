/*
 * Checks that commands changing the House are undone and redone as whole steps, and that the grid,
 * roof, header labels, menu and toolbar follow. A test edits through the window, as a user would,
 * or through the session, then moves along the session's history and compares cells, colours,
 * captions or the saved bytes of the document. Whether the document counts as modified depends on
 * where the history stands relative to the last save, so markSaved splits many tests into before
 * and after. Commands act on the current cell, which therefore has to be set first. Opening a
 * document starts a new history.
 */
#include <QAction>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "core/io/document_file.h"
#include "core/output/seeded_random.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/roof_controller.h"
#include "gui/matrix/corner_canvas.h"

#include "core/presentation/color.h"
#include "gui/matrix/header_label.h"
#include "gui/matrix/shape_commands_controller.h"
#include "gui/roof/roof_canvas.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// The table's functions reach the helpers through a reference to this class. From a test class
// derived from it, C++ would not allow that for protected members.
class ShapeAndUndoTest : public testing::MainWindowFixture {
public:  // the table test drives the window from outside the fixture
    QAction* item(MenuCommand id) { return window->menuAction(id); }
    void at(int row, int column) { view()->setCurrentIndex(view()->model()->index(row, column)); }
    // The command takes no position of its own, so the current cell has to be moved before it
    // runs.
    void shape(int row, int column, ShapeCommand command) {
        at(row, column);
        ASSERT_TRUE(window->shapeCommands().run(command));
    }
};

TEST_F(ShapeAndUndoTest, UndoAndRedoPutASingleCellBack) {
    // The cell was empty before, so one undo must empty it again and leave nothing further to
    // undo.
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
    // Importance 5 and score 9 make the weight below the matrix 5 × 9 = 45.0. With 15 requirements
    // in rows 7 to 21, that weight is in row 22; without the score it is 0.0.
    typeInto(7, 18, "5");
    typeInto(7, 21, "9");
    // Qt matches shortcuts only for the active window and its focus, so both are set before the
    // keys are sent.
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
    // A disabled action ignores trigger. Enabling it by hand makes sure the call reaches the
    // command behind the button.
    window->toolbarRow()->redoAction()->setEnabled(true);
    window->toolbarRow()->redoAction()->trigger();
    EXPECT_TRUE(session.isModified());
    // With nothing to undo nothing changes.
    markSaved();
    item(MenuCommand::Undo)->trigger();
    // The first undo takes back the 9, the second finds an empty history; after markSaved, one
    // more from the toolbar must not bring the modified state back.
    item(MenuCommand::Undo)->trigger();
    markSaved();
    window->toolbarRow()->undoAction()->trigger();
    EXPECT_FALSE(session.isModified());
}

TEST_F(ShapeAndUndoTest, UndoneCompetitorNameStaysInEveryPlaceItIsKept) {
    // Competitor A: name cell (24, 0), header cell (1, 81), label 22.
    typeInto(24, 0, "Acme");
    typeInto(24, 0, "Beta");
    // Two edits give two steps back: the first undo turns Beta into Acme with the cursor
    // elsewhere, the second turns Acme into nothing with the cursor on the name cell. The cell
    // being current must not keep its old text or write it back.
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

TEST_F(ShapeAndUndoTest, EveryUndoRecomputesAtOnce) {
    typeInto(7, 18, "5");
    typeInto(7, 21, "9");
    // Menu and toolbar have separate undo actions. The redo at the end of each round restores the
    // 9, so the second action starts from the same state as the first.
    for (QAction* undo : {item(MenuCommand::Undo), window->toolbarRow()->undoAction()}) {
        undo->trigger();
        EXPECT_EQ(grid().text(7, 21), "");
        EXPECT_EQ(grid().background(7, 21), colors::white);
        EXPECT_EQ(grid().text(22, 21), "0.0");
        item(MenuCommand::Redo)->trigger();
        EXPECT_EQ(grid().background(7, 21), colors::strongScore);
        EXPECT_EQ(grid().text(22, 21), "45.0");
    }
}

TEST_F(ShapeAndUndoTest, ARefusedCommandAddsNoStep) {
    typeInto(7, 21, "9");
    at(7, 21);
    EXPECT_FALSE(window->shapeCommands().run(ShapeCommand::InsertRow));  // N = 15 already
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "行数达到最大值，插入一行失败！");
    EXPECT_EQ(grid().rowCount(), 28);

    at(1, 0);  // the corner: the place is checked before the limit
    EXPECT_FALSE(window->shapeCommands().run(ShapeCommand::InsertColumn));
    EXPECT_EQ(dialogs.asked.back().text, "禁止插入一列！");

    // The one step is the typed score. Had a refused command added another, the undo below would
    // take that back and leave the 9 in its cell.
    EXPECT_EQ(session.history().size(), 1u);
    item(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().text(7, 21), "");
    EXPECT_FALSE(session.isModified());
}

// The document as a new file would hold it.
std::string savedBytes(const HouseDocument& doc, const std::string& path) {
    // Saving over an existing file can carry parts of it along, such as its memo, so the old file
    // goes first. Removing a file that does not exist is no error here.
    std::filesystem::remove(path);
    // An ASSERT is not possible in a function that returns a value, so a failed save is reported
    // and the reading goes on.
    EXPECT_TRUE(saveDocumentFile(doc, path).ok());
    // Binary mode keeps line endings as they are, so a change in them is not hidden on Windows.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The first line where two files differ, or nothing when they are the same.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        // Both texts are advanced before either result is tested; a short-circuited condition
        // would let them get out of step.
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return {};
        // The flags are needed beside the text: with "x\n" against "x\n\n", the second line is
        // missing on one side and empty on the other, and both strings are empty.
        if (l != r || moreLeft != moreRight)
            return "line " + std::to_string(line) + ": " + l + " / " + r;
    }
}

// One row of the table below. The brush comes last with a default, so rows without one can leave
// it out.
struct StepCase {
    const char* what;
    std::function<void(ShapeAndUndoTest&)> run;
    // Only the beginning is compared. A name stops before its number where the random example
    // decides which cell or marker is hit.
    std::string name;  // as Undo and Redo call it, in English
    // Before the command: the brush to paint with is the user's tool, not a step (the file
    // keeps which box is ticked, so the bytes compared are taken after it).
    std::optional<Brush> brush = std::nullopt;
};

// Every command that changes the document, on a filled House: Undo gives back the very bytes
// that were saved and the document counts as unmodified again; Redo gives the changed bytes
// back and the "*"; Undo and Redo say which step they take.
TEST_F(ShapeAndUndoTest, EveryCommandIsOneStepBackToTheSavedBytesAndForwardAgain) {
    presentation.setEnglish(true);
    // The fixed seed gives the same example in every run, so a failure can be repeated.
    SeededRandom random(11);
    session.fillExample(random, true);
    // Room for one more requirement of each kind.
    at(21, 30);
    // Row 21 is the last of the 15 customer requirements, counted from row 7. Column 78 is
    // technical requirement 20, as they start at 21 and are three columns apart: 21 + 3 × 19 = 78.
    // Without these deletions the insert cases would be refused at the limit.
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::DeleteRow));
    at(9, 78);
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::DeleteColumn));
    const std::string path = tempPath("filled.kuv");
    markSaved();
    // Every case reopens this file, so none sees the changes of another and each begins with an
    // empty history.
    ASSERT_TRUE(session.save(path, false, clock.now()).ok());

    const auto firstNonEmpty = [](ShapeAndUndoTest& t, int row) {
        // Steps from one technical requirement to the next: 21, 24, 27 and so on, up to but not
        // including B. A filled cell is needed because clearing an empty one would change nothing.
        for (int c = 21; c < t.session.shape().B(); c += 3)
            if (!t.grid().text(row, c).empty()) return c;
        return 21;
    };
    const auto firstMarker = [](ShapeAndUndoTest& t, bool marked) {
        const auto& markers = t.session.document().markers;
        // The list counts from 0 and the roof's markers from 1, so markers[0] is reported as
        // marker 1. Painting looks for an empty marker and clearing for a set one, so that each
        // really changes the document.
        for (size_t m = 0; m < markers.size(); ++m)
            if ((markers[m] != Correlation::None) == marked) return static_cast<int>(m) + 1;
        return 1;
    };
    const StepCase cases[] = {
        {"type a score",
         [](ShapeAndUndoTest& t) {
             // The example may already have put a 9 here, and typing the same value would be no
             // change. Row 9 is customer requirement 9 − 6 = 3, and column 24 is technical
             // requirement (24 − 18) / 3 = 2, as the step's name says.
             t.typeInto(9, 24, t.grid().text(9, 24) == "9" ? "1" : "9");
         },
         "Edit Customer requirement 3, technical requirement 2"},
        {"Delete on a score",
         [&](ShapeAndUndoTest& t) { t.pressDelete(8, firstNonEmpty(t, 8)); },
         "Clear Customer requirement 2, technical requirement "},
        {"insert row", [](ShapeAndUndoTest& t) { t.shape(9, 30, ShapeCommand::InsertRow); },
         "Insert row 3"},
        {"delete row", [](ShapeAndUndoTest& t) { t.shape(9, 30, ShapeCommand::DeleteRow); },
         "Delete row 3"},
        {"clear row", [](ShapeAndUndoTest& t) { t.shape(9, 30, ShapeCommand::ClearRow); },
         "Clear row 3"},
        {"insert column",
         [](ShapeAndUndoTest& t) { t.shape(9, 24, ShapeCommand::InsertColumn); },
         "Insert column 2"},
        {"delete column",
         [](ShapeAndUndoTest& t) { t.shape(9, 24, ShapeCommand::DeleteColumn); },
         "Delete column 2"},
        {"clear column", [](ShapeAndUndoTest& t) { t.shape(9, 24, ShapeCommand::ClearColumn); },
         "Clear column 2"},
        {"clear correlations",
         [](ShapeAndUndoTest& t) {
             // The command asks before clearing, so the answer must be waiting when it is
             // triggered.
             t.dialogs.answers = {MessageAnswer::Yes};
             t.item(MenuCommand::ClearCorrelations)->trigger();
         },
         "Clear correlations"},
        {"paint a marker",
         [&](ShapeAndUndoTest& t) { t.window->roof().markerLeftPressed(firstMarker(t, false)); },
         "Mark correlation ", Brush::Positive},
        {"clear a marker",
         [&](ShapeAndUndoTest& t) { t.window->roof().markerLeftPressed(firstMarker(t, true)); },
         "Clear correlation ", Brush::Clear},
        {"rename a label",
         [](ShapeAndUndoTest& t) {
             // The text for the input dialog is queued first, since the dialog is answered while
             // the signal is being handled.
             t.dialogs.typed = {"Hinge torque"};
             emit t.window->headerLabel(3)->doubleClicked(3);
         },
         "Rename label"},
        {"rename the corner caption",
         [](ShapeAndUndoTest& t) {
             t.dialogs.typed = {"Hows"};
             QTest::mouseDClick(t.window->cornerCanvas()->technicalCaption(), Qt::LeftButton);
         },
         "Change corner caption"},
        {"row height", [](ShapeAndUndoTest& t) { t.item(MenuCommand::RowHeightDown)->trigger(); },
         "Change row height"},
        {"roof height", [](ShapeAndUndoTest& t) { t.item(MenuCommand::RoofHeightUp)->trigger(); },
         "Change roof height"},
        {"pairwise weighting",
         [](ShapeAndUndoTest& t) {
             // Two weights and a comparison go in with one call and must come back with one undo.
             t.session.applyWeighting({{7, "4.0"}, {8, "2.0"}}, {{1, 2, 3.0}});
         },
         "Pairwise weighting"},
        {"type the description",
         [](ShapeAndUndoTest& t) {
             // Typing reports the whole text after each key. The two calls must merge into a
             // single step, which the history size of 1 checks below.
             t.session.typeDescription("S");
             t.session.typeDescription("Sh");
         },
         "Edit description"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(window->documentCommands().openPath(path));
        if (c.brush) window->brushPanel()->box(*c.brush)->click();
        // The document is written out anew instead of reading filled.kuv, so both sides of each
        // comparison are made in the same way.
        const std::string saved = savedBytes(document(), tempPath("now.kuv"));
        c.run(*this);
        settle();
        const std::string changed = savedBytes(document(), tempPath("now.kuv"));
        // Proves that the command changed something; otherwise the comparison after Undo would
        // pass without any undoing.
        EXPECT_NE(firstDifference(changed, saved), "");
        EXPECT_TRUE(session.isModified());
        EXPECT_EQ(session.history().size(), 1u);
        // The menu text carries a mnemonic and a letter before the name; the tooltip has the name
        // alone.
        EXPECT_TRUE(item(MenuCommand::Undo)->text().startsWith(
            QStringLiteral("&U. Undo ") + QString::fromStdString(c.name)))
            << item(MenuCommand::Undo)->text().toStdString();
        EXPECT_TRUE(window->toolbarRow()->undoAction()->toolTip().startsWith(
            QStringLiteral("Undo ") + QString::fromStdString(c.name)));

        item(MenuCommand::Undo)->trigger();
        EXPECT_EQ(firstDifference(savedBytes(document(), tempPath("now.kuv")), saved), "");
        // Going back to the step that was saved is enough to count as unmodified; no save is
        // needed.
        EXPECT_FALSE(session.isModified());
        EXPECT_FALSE(window->windowTitle().endsWith('*'));
        EXPECT_FALSE(window->toolbarRow()->saveAction()->isEnabled());
        EXPECT_TRUE(item(MenuCommand::Redo)->text().startsWith(
            QStringLiteral("&R. Redo ") + QString::fromStdString(c.name)));

        item(MenuCommand::Redo)->trigger();
        // Redo must give the result of the first run exactly, not merely a similar document.
        EXPECT_EQ(firstDifference(savedBytes(document(), tempPath("now.kuv")), changed), "");
        EXPECT_TRUE(session.isModified());
        EXPECT_TRUE(window->windowTitle().endsWith('*'));
        EXPECT_TRUE(window->toolbarRow()->saveAction()->isEnabled());
    }
}

TEST_F(ShapeAndUndoTest, UndoAfterASaveMakesTheDocumentModifiedAndTheStepsAreNamedInChinese) {
    typeInto(7, 21, "9");
    at(9, 30);
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::DeleteRow));
    EXPECT_EQ(item(MenuCommand::Undo)->text(), QStringLiteral("&U. 撤销 删除行 3"));
    EXPECT_EQ(window->toolbarRow()->undoAction()->toolTip(), QStringLiteral("撤销 删除行 3"));
    // The save falls after both steps, so the saved state is the end of the history: undoing
    // leaves it and the redo below returns to it.
    markSaved();
    item(MenuCommand::Undo)->trigger();
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(window->toolbarRow()->redoAction()->toolTip(), QStringLiteral("重做 删除行 3"));
    item(MenuCommand::Redo)->trigger();
    EXPECT_FALSE(session.isModified());
    // The names follow the language.
    presentation.setEnglish(true);
    EXPECT_EQ(item(MenuCommand::Undo)->text(), QStringLiteral("&U. Undo Delete row 3"));
    EXPECT_EQ(window->toolbarRow()->undoAction()->toolTip(), QStringLiteral("Undo Delete row 3"));
    // A document opened or made anew starts a history of its own.
    item(MenuCommand::Undo)->trigger();
    ASSERT_TRUE(window->documentCommands().openPath(tempPath("saved.kuv")));
    EXPECT_FALSE(item(MenuCommand::Undo)->isEnabled());
    EXPECT_FALSE(item(MenuCommand::Redo)->isEnabled());
    EXPECT_EQ(item(MenuCommand::Undo)->text(), QStringLiteral("&U. Undo"));
}

TEST_F(ShapeAndUndoTest, LinesPutBackTakeTheWindowsPresentLook) {
    typeInto(9, 24, "9");
    at(9, 24);
    // The column leaves the grid in the old look, and language, theme and font size change while
    // it is away. Those three are not steps, so the single undo below brings back the column.
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::DeleteColumn));
    presentation.setEnglish(true);
    item(MenuCommand::ThemeYellow)->trigger();
    item(MenuCommand::FontLargest)->trigger();
    item(MenuCommand::Undo)->trigger();
    ASSERT_EQ(session.shape().M(), 20);
    ASSERT_EQ(grid().text(9, 24), "9");
    // The technical requirement put back looks like its neighbour in every row.
    for (int r = 0; r < grid().rowCount(); ++r) {
        // Column 27 was there throughout and took on the new look, so it serves as the pattern.
        // Backgrounds are left out here, because a score such as the 9 in row 9 colours its own
        // cell.
        SCOPED_TRACE(r);
        EXPECT_EQ(grid().format(r, 24).fontFace, grid().format(r, 27).fontFace);
        EXPECT_EQ(grid().fontSize(r, 24), grid().fontSize(r, 27));
    }
    // The weight row has no score colours, so here the background must match the neighbour's too.
    const int weights = session.shape().absoluteImportanceRow();
    EXPECT_EQ(grid().background(weights, 24), grid().background(weights, 27));
}

TEST_F(ShapeAndUndoTest, ColumnCommandsMoveNamesAndKeepCorrelationsOnTheirRequirements) {
    // The answers are used in order. Label n belongs to technical requirement n − 1, so label 2
    // gets "first" for requirement 1 and label 3 gets "second" for requirement 2.
    dialogs.typed = {"first", "second"};
    emit window->headerLabel(2)->doubleClicked(2);
    emit window->headerLabel(3)->doubleClicked(3);
    session.paintMarker(1, Brush::Positive);  // (1, 2)

    at(7, 24);  // technical requirement 2
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::DeleteColumn));
    EXPECT_EQ(session.document().shape.M(), 19);
    // Every pair of requirements has a marker: 19 × 18 / 2 = 171, and 20 × 19 / 2 = 190 after the
    // insertion further down.
    EXPECT_EQ(window->roofCanvas()->markerCount(), 171);
    EXPECT_EQ(window->headerLabel(2)->caption(), QStringLiteral("first"));
    EXPECT_TRUE(window->headerLabel(3)->caption().isEmpty());
    // Label 21 stands for requirement 20, which no longer exists.
    EXPECT_FALSE(window->headerLabel(21)->isVisible());
    EXPECT_EQ(session.document().markers[0], Correlation::None);  // its partner is gone

    session.paintMarker(1, Brush::Negative);  // (1, 2) again
    at(7, 24);
    // The new column takes place 2 and pushes the old requirement 2 to place 3, so its correlation
    // with requirement 1 has to move along.
    ASSERT_TRUE(window->shapeCommands().run(ShapeCommand::InsertColumn));
    EXPECT_EQ(session.document().shape.M(), 20);
    EXPECT_EQ(window->roofCanvas()->markerCount(), 190);
    EXPECT_TRUE(window->headerLabel(3)->caption().isEmpty());  // the new requirement 2
    // Neighbouring pairs come first in the list: 20 requirements have 19 of them, at 0 to 18, so
    // (1, 3) follows at 19. The same correlation was at 0 before the insertion.
    EXPECT_EQ(session.document().markers[19], Correlation::Negative);  // now (1, 3)
    EXPECT_EQ(session.document().markers[0], Correlation::None);
    EXPECT_TRUE(window->statusArea()->field(1).startsWith(QStringLiteral("耗时（插入一列）：")));
}

}  // namespace
}  // namespace kuv

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io/document_file.h"
#include "core/io/ini_file.h"
#include "core/matrix/input_cells.h"
#include "gui/shell/status_area.h"
#include "gui/window/start_dialog.h"
#include "gui/window/start_dialog_controller.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// Tab and Return walk the input cells as a spreadsheet's keys walk its cells.
TEST(InputCells, TabVisitsEveryInputOfARowThenWrapsAndReturnGoesDownItsColumn) {
    const DocumentShape sh{3, 3, 0};
    struct Case {
        int row, column;
        InputStep step;
        std::optional<std::pair<int, int>> to;
    };
    const Case cases[] = {
        {7, 0, InputStep::Next, std::pair(7, 18)},       // name, importance
        {7, 18, InputStep::Next, std::pair(7, 21)},      // the first relationship
        {7, 27, InputStep::Next, std::pair(7, 30)},      // past the matrix: competitor A's rating
        {7, 39, InputStep::Next, std::pair(7, 45)},      // the target, then the sales point
        {7, 45, InputStep::Next, std::pair(8, 0)},       // wraps to the next name
        {7, 41, InputStep::Next, std::pair(7, 45)},      // from a computed cell, the next input
        {1, 36, InputStep::Next, std::pair(7, 0)},       // the names row, then the requirements
        {9, 45, InputStep::Next, std::pair(12, 0)},      // then the rated roles
        {15, 27, InputStep::Next, std::nullopt},         // the last input of all
        {8, 0, InputStep::Previous, std::pair(7, 45)},   // back over the wrap
        {0, 21, InputStep::Previous, std::nullopt},
        {7, 21, InputStep::Down, std::pair(8, 21)},
        {9, 21, InputStep::Down, std::pair(12, 21)},     // the ratings of the roles go on below
        {9, 18, InputStep::Down, std::nullopt},          // no importance below the last
        {12, 0, InputStep::Up, std::pair(9, 0)},
        {15, 0, InputStep::Next, std::pair(15, 21)},     // the target row has no name to type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column) + " step " +
                     std::to_string(static_cast<int>(c.step)));
        EXPECT_EQ(nextInputCell(sh, c.row, c.column, c.step), c.to);
    }
}

class KeyboardEntryTest : public testing::MainWindowFixture {
protected:
    // Keys as the user presses them, each to whatever has the keyboard then (the first key on a
    // cell opens its editor, which takes the rest).
    void keys(const QString& text) {
        for (const QChar c : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view();
            QTest::keyClicks(target, QString(c));
        }
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view();
        QTest::keyClick(target, key, modifiers);
        settle();
    }
};

// A whole 3×3 House typed by keyboard alone: the names row, every customer requirement's row,
// the rated roles' rows, with Tab between the cells and its wrap from row to row, then one
// column corrected with Return. The saved file holds every value.
TEST_F(KeyboardEntryTest, AThreeByThreeHouseTypedWithTabAndReturnIsSavedWhole) {
    window->menuAction(MenuCommand::New)->trigger();
    StartDialog& start = *window->startDialog().dialog();
    start.customerBox()->setValue(3);
    start.technicalBox()->setValue(3);
    start.twoCompetitorsButton()->setChecked(true);
    start.generateButton()->click();
    ASSERT_EQ(session.shape(), (DocumentShape{3, 3, 0}));
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    view()->setCurrentIndex(view()->model()->index(1, 21));

    const std::vector<std::vector<QString>> rows = {
        {"Weight", "Seal gap", "Closing force", "Acme", "Bolt", "Ours"},
        {"Shuts easily", "5", "9", "", "3", "2", "3", "3", "4", "1.2"},
        {"Stays open", "3", "", "9", "", "4", "2", "3", "5", "1.5"},
        {"Quiet", "2", "1", "", "9", "3", "3", "2", "4", "1.0"},
        {"Acme", "3", "4", "2"},
        {"Bolt", "2", "3", "4"},
        {"Ours", "3", "3", "3"},
        {"4", "4", "4"},
    };
    for (const auto& row : rows) {
        for (const QString& value : row) {
            // An empty cell is passed over with Tab alone.
            if (!value.isEmpty()) keys(value);
            press(Qt::Key_Tab);
        }
    }
    // Return goes down a column: the importances again, corrected.
    view()->setCurrentIndex(view()->model()->index(7, 18));
    for (const char* importance : {"4", "3", "1"}) {
        keys(QString::fromLatin1(importance));
        press(Qt::Key_Return);
    }
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(9, 18));  // no importance below
    EXPECT_TRUE(dialogs.asked.empty());

    const std::string path = tempPath("typed.kuv");
    ASSERT_TRUE(session.save(path, false, clock.now()).ok());
    const IniFile file = loadIniFile(path);
    const auto key = [&](const char* name) {
        return file.value(documentMainSection, name);
    };
    EXPECT_EQ(key("T1"), "Weight");
    EXPECT_EQ(key("T3"), "Closing force");
    EXPECT_EQ(key("CCA"), "Acme");
    EXPECT_EQ(key("CS"), "Ours");
    EXPECT_EQ(key("C1"), "Shuts easily");
    EXPECT_EQ(key("CI1"), "4.0");
    EXPECT_EQ(key("CI2"), "3.0");
    EXPECT_EQ(key("CI3"), "1.0");
    EXPECT_EQ(key("C1T1"), "9");
    EXPECT_EQ(key("C2T2"), "9");
    EXPECT_EQ(key("C3T3"), "9");
    EXPECT_EQ(key("C3T1"), "1");
    EXPECT_EQ(key("CCA1"), "2");
    EXPECT_EQ(key("CT2"), "5");
    EXPECT_EQ(key("SP1"), "1.2");
    EXPECT_EQ(key("SP2"), "1.5");
    EXPECT_EQ(key("TCA1"), "3");
    EXPECT_EQ(key("TS3"), "3");
    EXPECT_EQ(key("IT1"), "4");
    EXPECT_EQ(key("IT3"), "4");
}

// F2 edits the text as it stands, the caret at its end: what is typed is added, not put in its
// place; Escape leaves the cell as it was.
TEST_F(KeyboardEntryTest, F2KeepsTheTextAndPutsTheCaretAtItsEnd) {
    typeInto(7, 0, "Shuts");
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    view()->setCurrentIndex(view()->model()->index(7, 0));
    press(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->hasSelectedText());
    EXPECT_EQ(editor->cursorPosition(), 5);
    keys(" easily");
    press(Qt::Key_Return);
    EXPECT_EQ(grid().text(7, 0), "Shuts easily");
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(8, 0));
    view()->setCurrentIndex(view()->model()->index(7, 0));
    press(Qt::Key_F2);
    keys("!");
    press(Qt::Key_Escape);
    EXPECT_EQ(grid().text(7, 0), "Shuts easily");
}

// Ctrl+V of a block from a spreadsheet fills the input cells right and down, checks every value
// as if typed, stops at a refused one with its message, says what found no cell, and is one
// step to undo.
TEST_F(KeyboardEntryTest, APastedBlockFillsTheCellsAndStopsAtARefusedValue) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Shuts easily\t5\t9\t\t1\nStays open\t3\t7\t3\n"));
    view()->setCurrentIndex(view()->model()->index(7, 0));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid().text(7, 0), "Shuts easily");
    EXPECT_EQ(grid().text(7, 18), "5.0");
    EXPECT_EQ(grid().text(7, 21), "9");
    EXPECT_EQ(grid().text(7, 27), "1");
    EXPECT_EQ(grid().text(8, 0), "Stays open");
    EXPECT_EQ(grid().text(8, 18), "3.0");
    // 7 is no score: the paste stopped there, and the 3 after it was not written.
    EXPECT_EQ(grid().text(8, 21), "");
    EXPECT_EQ(grid().text(8, 24), "");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_NE(dialogs.asked[0].text.find("客户需求 2"), std::string::npos) << dialogs.asked[0].text;
    settle();
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(8, 21));
    EXPECT_EQ(grid().text(22, 21), "45.0");  // recalculated: 5 x 9
    EXPECT_EQ(session.history().size(), 1u);
    EXPECT_EQ(window->menuAction(MenuCommand::Undo)->text(), QStringLiteral("&U. 撤销 粘贴"));
    // Ctrl+C gives the cell's text back as it shows.
    view()->setCurrentIndex(view()->model()->index(7, 18));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5.0"));

    window->menuAction(MenuCommand::Undo)->trigger();
    for (const int column : {0, 18, 21, 27}) EXPECT_EQ(grid().text(7, column), "") << column;
    EXPECT_EQ(grid().text(8, 0), "");
    EXPECT_FALSE(session.isModified());

    // Wider than the row: what fits is written, the rest is counted in the status bar.
    dialogs.asked.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("1.2\t9\t9"));
    view()->setCurrentIndex(view()->model()->index(7, session.shape().salesPointColumn()));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid().text(7, session.shape().salesPointColumn()), "1.2");
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(window->statusArea()->field(0), QStringLiteral("粘贴：2个值超出表格，未粘贴"));
}

// Shift with the arrows selects a block as in a spreadsheet: Ctrl+C copies it as tab-separated
// lines, Delete empties its input cells in one step, and a paste puts the copy back.
TEST_F(KeyboardEntryTest, ASelectedBlockIsCopiedAndClearedAsInASpreadsheet) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("Shuts \"easily\"\t5\t9\t\t1\nStays open\t3\n"));
    view()->setCurrentIndex(view()->model()->index(7, 0));
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(grid().text(8, 18), "3.0");
    ASSERT_FALSE(view()->hasBlockSelection());

    view()->setCurrentIndex(view()->model()->index(7, 0));
    for (int k = 0; k < 5; ++k) press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(view()->hasBlockSelection());
    EXPECT_EQ(view()->selectedBlock(), (CellRange{7, 0, 8, 30}));
    press(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, QStringLiteral("\"Shuts \"\"easily\"\"\"\t5.0\t9\t\t1\t\n"
                                     "Stays open\t3.0\t\t\t\t\n"));

    const std::size_t steps = session.history().size();
    press(Qt::Key_Delete);
    for (const int column : {0, 18, 21, 27}) EXPECT_EQ(grid().text(7, column), "") << column;
    EXPECT_EQ(grid().text(8, 0), "");
    EXPECT_EQ(grid().text(22, 21), "0.0");  // recalculated
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(session.history().size(), steps + 1);
    EXPECT_EQ(window->menuAction(MenuCommand::Undo)->text(), QStringLiteral("&U. 撤销 清除单元格"));

    // The copy pastes back where it came from.
    view()->setCurrentIndex(view()->model()->index(7, 0));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid().text(7, 0), "Shuts \"easily\"");
    EXPECT_EQ(grid().text(7, 27), "1");
    EXPECT_EQ(grid().text(8, 18), "3.0");
    window->menuAction(MenuCommand::Undo)->trigger();
    window->menuAction(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().text(7, 0), "Shuts \"easily\"");

    // A sales point cannot be empty: a cleared block keeps it, and the status bar says so.
    const int sales = session.shape().salesPointColumn();
    view()->setCurrentIndex(view()->model()->index(7, 18));
    view()->selectionModel()->select(
        QItemSelection(view()->model()->index(7, 18), view()->model()->index(7, sales)),
        QItemSelectionModel::ClearAndSelect);
    press(Qt::Key_Delete);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(grid().text(7, 18), "");
    EXPECT_EQ(grid().text(7, 27), "");
    EXPECT_EQ(grid().text(7, sales), "1.0");
    EXPECT_EQ(window->statusArea()->field(0),
              QStringLiteral("清除：1个单元格不能为空，保持原值"));
    // Ctrl+A and Delete empty the whole House but its sales points, in one step.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    for (const int row : {7, 8}) EXPECT_EQ(grid().text(row, 0), "") << row;
    EXPECT_EQ(grid().text(8, 18), "");
    EXPECT_EQ(grid().text(8, sales), "1.0");
    window->menuAction(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().text(8, 18), "3.0");
}

// A row copied here with its computed cells pastes back into the same columns; a paste onto a
// selected block starts at its top left, and one value fills the block's input cells.
TEST_F(KeyboardEntryTest, ACopiedRowPastesIntoTheSameColumnsAndASelectionTakesThePaste) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    view()->setFocus();
    const DocumentShape& shape = session.shape();
    const int sales = shape.salesPointColumn();
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Door\t5\t9\t\t1") + QStringLiteral("\t").repeated(shape.M() - 2) +
        QStringLiteral("2\t3\t4\t5\t1.5\n"));
    view()->setCurrentIndex(view()->model()->index(7, 0));
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(grid().text(7, sales), "1.5");
    ASSERT_NE(grid().text(7, shape.improvementRatioColumn()), "");

    // The whole row, computed cells and all, copied and pasted onto the next row.
    view()->setCurrentIndex(view()->model()->index(7, 0));
    view()->selectionModel()->select(
        QItemSelection(view()->model()->index(7, 0),
                       view()->model()->index(7, shape.relativeWeightColumn())),
        QItemSelectionModel::ClearAndSelect);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(
        QString::fromStdString(grid().text(7, shape.improvementRatioColumn()))));
    view()->setCurrentIndex(view()->model()->index(8, 0));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.asked.empty());
    for (int c = 0; c <= shape.relativeWeightColumn(); ++c)
        EXPECT_EQ(grid().text(8, c), grid().text(7, c)) << c;

    // Onto a block selected upwards: the paste begins at the block's top left.
    QGuiApplication::clipboard()->setText(QStringLiteral("AAA\t1\nBBB\t2\n"));
    clickCell(10, 0);
    press(Qt::Key_Up, Qt::ShiftModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid().text(9, 0), "AAA");
    EXPECT_EQ(grid().text(10, 0), "BBB");
    EXPECT_EQ(grid().text(10, 18), "2.0");
    EXPECT_EQ(grid().text(11, 0), "");

    // One value onto a block: every input cell of it, in one step.
    const std::size_t steps = session.history().size();
    QGuiApplication::clipboard()->setText(QStringLiteral("3\n"));
    view()->setCurrentIndex(view()->model()->index(9, 21));
    view()->selectionModel()->select(
        QItemSelection(view()->model()->index(9, 21), view()->model()->index(10, 24)),
        QItemSelectionModel::ClearAndSelect);
    press(Qt::Key_V, Qt::ControlModifier);
    for (const int row : {9, 10})
        for (const int column : {21, 24}) EXPECT_EQ(grid().text(row, column), "3") << row;
    EXPECT_EQ(session.history().size(), steps + 1);
}

// A decimal comma, as European keyboards type it, is the value meant, not the part before it.
TEST_F(KeyboardEntryTest, ADecimalCommaIsTakenAsThePoint) {
    typeInto(7, 18, "7,5");
    typeInto(7, session.shape().salesPointColumn(), "1,2");
    EXPECT_EQ(grid().text(7, 18), "7.5");
    EXPECT_EQ(grid().text(7, session.shape().salesPointColumn()), "1.2");
    EXPECT_TRUE(dialogs.asked.empty());
    QGuiApplication::clipboard()->setText(QStringLiteral("Door\t8,5\n"));
    view()->setCurrentIndex(view()->model()->index(8, 0));
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid().text(8, 18), "8.5");
}

// Edit › Copy, Paste and Select all do what their keys do, for the mouse and the grid's pop-up
// menu, and show the keys without taking them from the roof or a text box.
TEST_F(KeyboardEntryTest, TheEditMenuCopiesPastesAndSelectsAll) {
    typeInto(7, 18, "5");
    view()->setCurrentIndex(view()->model()->index(7, 18));
    QAction* copy = window->menuAction(MenuCommand::Copy);
    EXPECT_EQ(copy->text(), QStringLiteral("&O. 复制\tCtrl+C"));
    EXPECT_TRUE(copy->shortcuts().isEmpty());
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5.0"));
    view()->setCurrentIndex(view()->model()->index(8, 18));
    window->menuAction(MenuCommand::Paste)->trigger();
    EXPECT_EQ(grid().text(8, 18), "5.0");
    window->menuAction(MenuCommand::SelectAll)->trigger();
    EXPECT_TRUE(view()->hasBlockSelection());
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    EXPECT_EQ(window->menuAction(MenuCommand::Paste)->text(), QStringLiteral("&V. Paste\tCtrl+V"));
}

}  // namespace
}  // namespace kuv

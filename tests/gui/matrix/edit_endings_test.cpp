#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
#include <functional>

#include "core/io/document_file.h"
#include "core/presentation/color.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/header_label.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// Default shape: N = 15, M = 20, two competitors.
constexpr int kRow = 7;
constexpr int kImportance = 18;
constexpr int kAbsoluteWeight = 98;
constexpr int kFirstTechnical = 21;
constexpr int kNameRow = 24;  // competitor A's name in the technical rating rows

class EditEndingTest : public testing::MainWindowFixture {
public:
    QAction* item(MenuCommand id) { return window->menuAction(id); }

    // What every ended edit must have gone through: validation (the importance is rewritten
    // with one decimal), an undo record, the recalculation and the modified mark.
    void expectProcessed(bool modified = true) {
        EXPECT_EQ(grid().text(kRow, kImportance), "7.0");
        EXPECT_EQ(session.history().index(), 1u);
        EXPECT_TRUE(item(MenuCommand::Undo)->isEnabled());
        EXPECT_EQ(grid().text(kRow, kAbsoluteWeight), "0.0");  // the layout wrote "0"
        EXPECT_EQ(session.isModified(), modified);
    }
};

struct Ending {
    const char* name;
    std::function<void(EditEndingTest&, QLineEdit*)> end;
    const char* question;  // what the ending asks once the edit is in, if anything
    bool saves = false;    // the ending writes the document, which is then unmodified
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class EveryEditEnding : public EditEndingTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EveryEditEnding, ReachesTheSameProcessing) {
    QLineEdit* editor = openEditor(kRow, kImportance, "7");
    ASSERT_NE(editor, nullptr);
    GetParam().end(*this, editor);
    settle();

    expectProcessed(!GetParam().saves);
    if (GetParam().question) {
        ASSERT_FALSE(dialogs.asked.empty());
        EXPECT_EQ(dialogs.asked.front().text, GetParam().question);
    }
}

std::string endingName(const ::testing::TestParamInfo<Ending>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Edits, EveryEditEnding,
    ::testing::Values(
        Ending{"Return", [](auto&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }, nullptr},
        Ending{"Tab", [](auto&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }, nullptr},
        Ending{"ShiftTab",
               [](auto&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier); },
               nullptr},
        Ending{"ClickElsewhere", [](auto& t, QLineEdit*) { t.clickCell(kRow + 3, 30); }, nullptr},
        Ending{"MenuCommand",
               [](auto& t, QLineEdit*) { t.item(MenuCommand::MarkTop3)->trigger(); }, nullptr},
        Ending{"ToolbarCommand",
               [](auto& t, QLineEdit*) {
                   t.dialogs.answers = {MessageAnswer::Cancel};
                   t.window->toolbarRow()->openAction()->trigger();
               },
               "是否保存修改？"},
        Ending{"Save",
               [](auto& t, QLineEdit*) {
                   const std::string path = t.tempPath("typed.kuv");
                   t.dialogs.files = {path};
                   t.item(MenuCommand::Save)->trigger();
                   // What was typed is in the file.
                   HouseDocument read;
                   read.unitWidth = 18;
                   ASSERT_TRUE(loadDocumentFile(read, path, {}, {}).ok());
                   EXPECT_EQ(read.grid.text(kRow, kImportance), "7.0");
               },
               nullptr, true},
        Ending{"ToolbarSave",
               [](auto& t, QLineEdit*) {
                   const std::string path = t.tempPath("typed.kuv");
                   t.dialogs.files = {path};
                   // Offered while the value is still being typed.
                   QAction* save = t.window->toolbarRow()->saveAction();
                   EXPECT_TRUE(save->isEnabled());
                   save->trigger();
                   HouseDocument read;
                   read.unitWidth = 18;
                   ASSERT_TRUE(loadDocumentFile(read, path, {}, {}).ok());
                   EXPECT_EQ(read.grid.text(kRow, kImportance), "7.0");
               },
               nullptr, true},
        // A tick never ends an edit: it waits for the edit's end and then asks where.
        Ending{"Autosave",
               [](auto& t, QLineEdit* e) {
                   const std::string path = t.tempPath("autosaved.kuv");
                   t.dialogs.files = {path};  // untitled: the autosave asks where
                   t.window->documentCommands().setAutosavePeriod(60000);
                   t.window->documentCommands().autosave();
                   t.settle();
                   EXPECT_TRUE(t.view()->isEditing());
                   EXPECT_TRUE(t.dialogs.fileDialogs.empty());
                   QTest::keyClick(e, Qt::Key_Return);
                   t.settle();
                   EXPECT_EQ(t.dialogs.fileDialogs.size(), 1u);
                   HouseDocument read;
                   read.unitWidth = 18;
                   ASSERT_TRUE(loadDocumentFile(read, path, {}, {}).ok());
                   EXPECT_EQ(read.grid.text(kRow, kImportance), "7.0");
               },
               nullptr, true},
        Ending{"Open",
               [](auto& t, QLineEdit*) {
                   t.dialogs.answers = {MessageAnswer::Cancel};
                   t.item(MenuCommand::Open)->trigger();
               },
               "是否保存修改？"},
        Ending{"Exit",
               [](auto& t, QLineEdit*) {
                   t.dialogs.answers = {MessageAnswer::Cancel};
                   t.item(MenuCommand::Exit)->trigger();
               },
               "是否保存修改？"},
        Ending{"CloseRequest",
               [](auto& t, QLineEdit*) {
                   t.dialogs.answers = {MessageAnswer::Cancel};
                   t.window->close();
               },
               "是否保存修改？"}),
    endingName);

TEST_F(EditEndingTest, TabOpensTheNextCellWhoseEditIsProcessedToo) {
    QLineEdit* editor = openEditor(kRow, kImportance, "7");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    settle();
    expectProcessed();

    // The editor Tab opened belongs to the next visible cell, the first relationship score.
    ASSERT_TRUE(view()->isEditing());
    ASSERT_EQ(view()->currentIndex(), view()->model()->index(kRow, kFirstTechnical));
    auto* next = qobject_cast<QLineEdit*>(view()->indexWidget(view()->currentIndex()));
    ASSERT_NE(next, nullptr);
    next->setText("9");
    QTest::keyClick(next, Qt::Key_Tab);
    settle();
    EXPECT_EQ(grid().background(kRow, kFirstTechnical), colors::strongScore);
    EXPECT_EQ(session.history().index(), 2u);
    EXPECT_EQ(grid().text(kRow, kImportance), "7.0");  // the earlier cell is left alone
}

// After the message the user is back where the refused value was typed, its editor open, so
// that the next keys retype it; the cursor does not move on as Tab or a click would have moved it.
TEST_F(EditEndingTest, RefusedValueIsExplainedRestoredAndOpenForRetyping) {
    const std::pair<const char*, std::function<void(QLineEdit*)>> endings[] = {
        {"Tab", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"Return", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }},
        {"click", [this](QLineEdit*) { clickCell(kRow + 2, kImportance); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        dialogs.asked.clear();
        QLineEdit* editor = openEditor(kRow, kFirstTechnical, "7");
        ASSERT_NE(editor, nullptr);
        end(editor);
        settle();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].text, "请输入数字： ‘1‘，’3‘或’9'");
        EXPECT_EQ(grid().text(kRow, kFirstTechnical), "");

        EXPECT_EQ(view()->currentIndex(), view()->model()->index(kRow, kFirstTechnical));
        ASSERT_TRUE(view()->isEditing());
        auto* again = qobject_cast<QLineEdit*>(view()->indexWidget(view()->currentIndex()));
        ASSERT_NE(again, nullptr);
        QTest::keyClicks(again, "9");
        QTest::keyClick(again, Qt::Key_Return);
        settle();
        EXPECT_EQ(grid().text(kRow, kFirstTechnical), "9");
        EXPECT_EQ(grid().background(kRow, kFirstTechnical), colors::strongScore);
        session.deleteKey(kRow, kFirstTechnical);
    }
}

// A command that ends the edit goes on with the restored value; the cursor waits on the cell.
TEST_F(EditEndingTest, RefusedValueEndedByACommandLeavesTheEditorClosed) {
    const std::string path = tempPath("refused.kuv");
    dialogs.files = {path};
    openEditor(kRow, kFirstTechnical, "7");
    item(MenuCommand::Save)->trigger();
    settle();
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(kRow, kFirstTechnical));
    EXPECT_FALSE(view()->isEditing());
    HouseDocument read;
    read.unitWidth = 18;
    ASSERT_TRUE(loadDocumentFile(read, path, {}, {}).ok());
    EXPECT_EQ(read.grid.text(kRow, kFirstTechnical), "");
}

// The time a refusal's message stays open is the user's, not the calculation's.
TEST_F(EditEndingTest, TimingLeavesOutTheMessage) {
    dialogs.whileAsked = [this] { clock.advance(13000); };
    typeInto(kRow, kFirstTechnical, "7");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // The stepping clock moves 1250 ms at each reading: two around the message, two for the work.
    EXPECT_EQ(window->statusArea()->field(1), QStringLiteral("耗时（计算）：2.5秒"));
}

// A value the editor refuses, read from a file, is the file's until the user changes it: an edit
// of another cell, its recalculation and a save leave it as read, and the message names it.
TEST_F(EditEndingTest, RefusedValueReadFromAFileStaysAsRead) {
    const std::string path = tempPath("refused.kuv");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[KUV6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=1\r\n[Kuvalan(KUV)]\r\n"
               "C1=Easy\r\nCI1=5\r\nCS1=3\r\nCT1=4\r\nSP1=1.20\r\nC1T1=9\r\n"
               "C2=Quiet\r\nCI2=2\r\nCS2=2\r\nCT2=4\r\nSP2=1.5\r\nC2T2=3\r\n");
    file.close();
    ASSERT_TRUE(window->documentCommands().openPath(path));
    settle();
    const DocumentShape& sh = session.shape();
    const int first = sh.customerRow(1), second = sh.customerRow(2);
    const int sales = sh.salesPointColumn(), importance = DocumentShape::importanceColumn;
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "客户需求 1，销售点：请输入数字：‘1’, ‘1.2’或‘1.5’");
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(first, sales));
    EXPECT_EQ(grid().text(first, sales), "1.20");
    EXPECT_EQ(grid().text(first, sh.absoluteWeightColumn()), "0.0");  // a refused sales point weighs nothing

    dialogs.asked.clear();
    typeInto(second, importance, "4");
    EXPECT_EQ(grid().text(second, importance), "4.0");
    EXPECT_EQ(grid().text(first, sales), "1.20");
    EXPECT_EQ(grid().text(second, sh.absoluteWeightColumn()), "12.0");  // 4 × 2 × 1.5
    ASSERT_EQ(dialogs.asked.size(), 1u);  // still refused, still named
    if (view()->isEditing()) view()->commitPendingEdit();

    dialogs.answers = {MessageAnswer::Ok};
    item(MenuCommand::Save)->trigger();
    settle();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("SP1=1.20\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("CI2=4.0\r\n"));
}

TEST_F(EditEndingTest, CompetitorNameReachesItsLabelHoweverTheEditEnds) {
    const std::pair<const char*, std::function<void(QLineEdit*)>> endings[] = {
        {"Return", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }},
        {"Tab", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"click", [this](QLineEdit*) { clickCell(kRow, kImportance); }},
        {"menu", [this](QLineEdit*) { item(MenuCommand::MarkLast3)->trigger(); }},
    };
    int n = 0;
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        const QString typed = QStringLiteral("Acme %1").arg(++n);
        QLineEdit* editor = openEditor(kNameRow, 0, typed);
        ASSERT_NE(editor, nullptr);
        end(editor);
        settle();
        if (view()->isEditing()) view()->commitPendingEdit();
        EXPECT_EQ(window->headerLabel(22)->caption(), typed);
        EXPECT_EQ(grid().text(1, 81), typed.toStdString());
        EXPECT_EQ(grid().text(kNameRow, 0), typed.toStdString());
    }
}

TEST_F(EditEndingTest, RowCommandFromTheMenuTakesTheEditFirstAsAStepOfItsOwn) {
    // Delete the row being edited: the typed value goes with its row, nowhere else.
    openEditor(kRow + 1, kImportance, "7");
    item(MenuCommand::DeleteRow)->trigger();
    settle();
    EXPECT_EQ(grid().rowCount(), 27);
    for (int r = 0; r < grid().rowCount(); ++r) EXPECT_NE(grid().text(r, kImportance), "7.0") << r;
    EXPECT_FALSE(view()->isEditing());
    // Undo brings the row back with the value typed into it, then takes the value back.
    item(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().rowCount(), 28);
    EXPECT_EQ(grid().text(kRow + 1, kImportance), "7.0");
    item(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().text(kRow + 1, kImportance), "");
    item(MenuCommand::Redo)->trigger();
    item(MenuCommand::Redo)->trigger();
    EXPECT_EQ(grid().rowCount(), 27);

    // Insert a row at the one being edited: the value moves down with its requirement.
    openEditor(kRow + 1, kImportance, "6");
    item(MenuCommand::InsertRow)->trigger();
    settle();
    EXPECT_EQ(grid().rowCount(), 28);
    EXPECT_EQ(grid().text(kRow + 1, kImportance), "");
    EXPECT_EQ(grid().text(kRow + 2, kImportance), "6.0");
    item(MenuCommand::Undo)->trigger();
    EXPECT_EQ(grid().rowCount(), 27);
    EXPECT_EQ(grid().text(kRow + 1, kImportance), "6.0");
}

TEST_F(EditEndingTest, ColumnCommandFromTheMenuTakesTheEditFirst) {
    openEditor(kRow, 24, "9");  // technical requirement 2
    item(MenuCommand::DeleteColumn)->trigger();
    settle();
    EXPECT_EQ(session.shape().M(), 19);
    for (int c = 21; c < grid().columnCount(); c += 3) EXPECT_NE(grid().text(kRow, c), "9") << c;
    item(MenuCommand::Undo)->trigger();
    EXPECT_EQ(session.shape().M(), 20);
    EXPECT_EQ(grid().text(kRow, 24), "9");
}

TEST_F(EditEndingTest, AMenuOpenedByItsAltKeyLeavesTheEditOpenUntilACommandIsChosen) {
    // A menu opened while typing is a look, as in a spreadsheet: the text stays in its editor,
    // unchecked, even a value the cell refuses (checking it would put a message box over the
    // opening menu). Escape goes back to typing; a command chosen takes the edit first.
    QApplication::setActiveWindow(window.get());  // shortcuts go to the active window
    const auto openMenu = [this](QWidget* from, Qt::Key letter, MenuCommand expected) {
        QTest::keyClick(from, letter, Qt::AltModifier);
        settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr) << "no menu open";
        if (menu) {
            EXPECT_EQ(menu->menuAction(), item(expected));
        }
        return menu;
    };
    // Something to mark at the end: a named requirement of each kind with a weight.
    typeInto(kRow, 0, "Door");
    typeInto(1, kFirstTechnical, "Force");
    typeInto(kRow, kImportance, "5");
    QLineEdit* editor = openEditor(kRow, kFirstTechnical, "7");
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QMenu* menu = openMenu(editor, Qt::Key_E, MenuCommand::EditMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(view()->indexWidget(view()->model()->index(kRow, kFirstTechnical)), editor);
    EXPECT_EQ(session.history().index(), 3u);

    QTest::keyClick(menu, Qt::Key_Escape);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    editor->setFocus();  // the window system gives it back; offscreen has none
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "9");
    EXPECT_EQ(editor->text(), "9");

    // Analyze > Mark top 3 from the keyboard: the 9 is in, checked, recorded and marked.
    menu = openMenu(editor, Qt::Key_A, MenuCommand::AnalyzeMenu);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_T);
    settle();
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_FALSE(view()->isEditing());
    EXPECT_EQ(grid().text(kRow, kFirstTechnical), "9");
    EXPECT_EQ(grid().background(kRow, kFirstTechnical), colors::strongScore);
    EXPECT_EQ(session.history().index(), 4u);
    EXPECT_TRUE(item(MenuCommand::MarkTop3)->isChecked());
}

TEST_F(EditEndingTest, ARefusedValueLeftInItsEditorIsCheckedByTheCommandChosenFromAMenu) {
    QApplication::setActiveWindow(window.get());
    QLineEdit* editor = openEditor(kRow, kFirstTechnical, "7");
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_E, Qt::AltModifier);
    settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(dialogs.asked.empty());
    // Edit > Copy: the refusal is explained once the menu has gone, the cell gets its own text
    // back, and the command goes on with it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(menu, Qt::Key_O);
    settle();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "请输入数字： ‘1‘，’3‘或’9'");
    EXPECT_EQ(grid().text(kRow, kFirstTechnical), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    EXPECT_EQ(view()->currentIndex(), view()->model()->index(kRow, kFirstTechnical));
}

}  // namespace
}  // namespace kuv

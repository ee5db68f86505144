/*
 * Drives the dialog behind File > New through a whole main window: making a template from the
 * boxes, making the default one, opening, renaming and deleting files in its list, and its own
 * look and language. A test triggers actions, clicks buttons or sends keys, then reads the result
 * from the session, the document, the grid and the status area rather than from the dialog alone.
 * Message boxes, input boxes and file dialogs are answered from queues in the fixture, which must
 * be filled before the action that asks. The tests lean on one temporary folder, which is also the
 * folder the list shows.
 */
#include "gui/window/start_dialog.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QToolTip>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <vector>

#include "core/io/settings_file.h"
#include "core/base/text_codec.h"
#include "core/presentation/texts.h"
#include "gui/io/document_commands.h"
#include "gui/shell/status_area.h"
#include "gui/window/start_dialog_controller.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// The dialog lists the test's own folder.
class StartDialogTest : public testing::MainWindowFixture {
protected:
    // The base class goes first because it makes the window that controller() reaches through. A
    // test that later builds a window by hand gets a controller without this folder set.
    void SetUp() override {
        MainWindowFixture::SetUp();
        controller().setFolder(folder.path().toStdString());
    }

    // Looked up through the current window on each call, so it stays right after a test replaces
    // the window.
    StartDialogController& controller() const { return window->startDialog(); }
    // File > New, and the dialog it shows.
    StartDialog& newDialog() {
        // The dialog is read after the trigger, since the command is what brings it up. Later
        // calls give back the same object, so a reference from the first call stays good while the
        // window lives.
        window->menuAction(MenuCommand::New)->trigger();
        return *controller().dialog();
    }
    // Fields used here: 1 holds the timing of the last operation, 2 the text about the last save.
    QString field(int index) const { return window->statusArea()->field(index); }

    // Names in the order the list shows them, so comparing with a whole QStringList also checks
    // the order.
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < controller().dialog()->fileList()->count(); ++i)
            names << controller().dialog()->fileList()->item(i)->text();
        return names;
    }
    // A failed ASSERT leaves this helper only, not the test that called it. It guards
    // items.front(), which needs at least one match, and demands exactly one.
    void select(const QString& name) {
        const auto items = controller().dialog()->fileList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        controller().dialog()->fileList()->setCurrentItem(items.front());
    }
    // The file is closed when the QFile goes out of scope, so the bytes are on disk when the call
    // returns. The text ends at its first null character.
    void writeFile(const char* name, const char* bytes) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Types into a box as the keyboard does, replacing what it shows.
    static void typeKeys(QSpinBox* box, const char* keys) {
        // With the old text selected the first key replaces it. The keys then arrive one by one,
        // so the box passes through each partial value: "120" is seen as 1, 12 and 120.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(keys));
    }
};

// The unsaved edit is there so that a stray question, a cleared grid or a changed title would be
// noticed.
TEST_F(StartDialogTest, NewShowsTheDialogAndChangesNothingElse) {
    typeInto(7, 18, "4");
    const QString title = window->windowTitle();
    const QString timing = field(1);
    ASSERT_TRUE(window->toolbarRow()->newAction()->isEnabled());
    // The toolbar's action is used here, while newDialog() goes through the menu; both lead to the
    // one controller.
    window->toolbarRow()->newAction()->trigger();

    StartDialog* dialog = controller().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(controller().shownDialog(), dialog);
    EXPECT_EQ(dialog->geometry(), QRect(50, 50, 400, 250));
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("新建"));
    // The grid's area (1080 less the roof 160, caption 23, frame 4, status bar 20 and a margin
    // of 15) over 6 customer rows + 13.
    EXPECT_EQ(dialog->rowHeightLabel()->text(), QStringLiteral("表格行高（15-45）"));
    // The box starts at 17, the document's own row height, and not at 30, the middle of 15-45. A
    // change of the roof height is what moves it to the middle.
    EXPECT_EQ(dialog->rowBox()->value(), 17);
    EXPECT_EQ(dialog->sizesLabel()->text(),
              QStringLiteral("当前屋顶高度：160\n当前行高：%1").arg(document().rowHeight));

    // Showing the dialog asks nothing even with unsaved changes; the question comes when a button
    // would replace the document.
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(grid().text(7, 18), "4.0");
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(field(1), timing);

    dialog->closeButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    // shownDialog() is null while the dialog is closed, whereas dialog() still returns the hidden
    // object.
    EXPECT_EQ(controller().shownDialog(), nullptr);
    newDialog();
    EXPECT_EQ(controller().dialog(), dialog);  // the same dialog comes back
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(StartDialogTest, GenerateMakesAnEmptyUntitledDocumentFromTheBoxes) {
    typeInto(7, 18, "4");
    // Saving first keeps the question about unsaved changes away, and fills field 2 so that
    // finding it empty later means something.
    markSaved();
    ASSERT_FALSE(field(2).isEmpty());
    StartDialog& dialog = newDialog();
    dialog.customerBox()->setValue(3);
    dialog.technicalBox()->setValue(3);
    dialog.oneCompetitorButton()->setChecked(true);
    dialog.roofBox()->setValue(120);
    // (1018 - 120) / (3 + 12) = 59, and the row box goes halfway up.
    EXPECT_EQ(dialog.rowHeightLabel()->text(), QStringLiteral("表格行高（15-59）"));
    // (15 + 59) / 2 = 37.
    EXPECT_EQ(dialog.rowBox()->value(), 37);
    // The row height is set last, because changing the roof height overwrites the row box.
    dialog.rowBox()->setValue(20);
    dialog.generateButton()->click();

    EXPECT_EQ(session.shape().customerCount, 3);
    EXPECT_EQ(session.shape().technicalCount, 3);
    EXPECT_EQ(session.shape().singleCompetitor, 1);
    EXPECT_EQ(document().roofHeight, 120);
    EXPECT_EQ(document().rowHeight, 20);
    EXPECT_EQ(grid().text(7, 18), "");
    EXPECT_TRUE(session.documentPath().empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kuvalan（KUV  v5.5）- 未命名.kuv"));
    EXPECT_FALSE(session.isModified());
    // The new document starts with no undo steps, so undo can't reach back into the one it
    // replaced.
    EXPECT_EQ(session.history().size(), 0u);
    EXPECT_TRUE(field(1).startsWith(QStringLiteral("耗时（生成KUV模板）：")));
    // A generated template clears the last save text; the default template and opening from the
    // list keep it.
    EXPECT_TRUE(field(2).isEmpty());
    EXPECT_EQ(dialog.sizesLabel()->text(), QStringLiteral("当前屋顶高度：120\n当前行高：20"));
    // The caption now shows the bound the layout computed.
    EXPECT_EQ(dialog.rowHeightLabel()->text(),
              QStringLiteral("表格行高（15-%1）").arg(document().maxRowHeight));
    // Nothing may be left disabled once the document is made, neither the window nor the dialog's
    // controls.
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(dialog.generateButton()->isEnabled());
    EXPECT_TRUE(dialog.fileList()->isEnabled());
    EXPECT_TRUE(dialogs.asked.empty());
}

// The dialog answers the keyboard: Return makes the template with what was typed into a box,
// opens the file chosen in the list or presses the focused button; Escape closes it. Whatever
// makes or opens a document closes it; a command that came to nothing leaves it open.
TEST_F(StartDialogTest, ReturnGeneratesOrOpensAndEscapeCloses) {
    StartDialog& dialog = newDialog();
    settle();
    dialog.customerBox()->setFocus();
    typeKeys(dialog.customerBox(), "5");
    // One key press has to do two things in order: take the typed 5 as the box's value, then
    // generate from it.
    QTest::keyClick(dialog.customerBox(), Qt::Key_Return);
    EXPECT_EQ(session.shape().customerCount, 5);
    EXPECT_FALSE(dialog.isVisible());

    newDialog();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(session.shape().customerCount, 5);

    // Open… cancelled: the dialog stays.
    newDialog();
    // No file is queued, so the file dialog counts as cancelled. The button needs the focus, or
    // Return would generate a template instead.
    dialog.openButton()->setFocus();
    QTest::keyClick(dialog.openButton(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(session.shape().customerCount, 5);

    // A file of the list, chosen with the keyboard.
    typeInto(7, 18, "4");
    // Saved through the session, so the edit is no longer pending and the next template is made
    // without a question.
    ASSERT_TRUE(session.save(folder.filePath("door.kuv").toStdString(), false, clock.now()).ok());
    newDialog().generateButton()->click();
    // The cell must be empty first; only then does the 4.0 below prove that the file was read.
    ASSERT_EQ(grid().text(7, 18), "");
    newDialog();
    select("door.kuv");
    dialog.fileList()->setFocus();
    QTest::keyClick(dialog.fileList(), Qt::Key_Return);
    EXPECT_EQ(session.documentPath(), folder.filePath("door.kuv").toStdString());
    EXPECT_EQ(grid().text(7, 18), "4.0");
    EXPECT_FALSE(dialog.isVisible());
}

// Guards the opened file: if the template kept its path, a plain save would write the new document
// over it.
TEST_F(StartDialogTest, TemplateAfterOpeningIsUntitledSoSaveAsksForAName) {
    typeInto(7, 18, "4");
    const std::string path = tempPath("opened.kuv");
    dialogs.files = {path};
    ASSERT_TRUE(window->documentCommands().saveAs());
    // The queue is filled again because saveAs() used up the one path in it.
    dialogs.files = {path};
    ASSERT_TRUE(window->documentCommands().open());
    newDialog().generateButton()->click();
    EXPECT_TRUE(session.documentPath().empty());
    // Forgets the file dialogs shown so far, so the count of 1 below belongs to save() alone. The
    // file queue is empty by then, which makes that dialog end as cancelled.
    dialogs.fileDialogs.clear();
    typeInto(7, 18, "5");
    EXPECT_FALSE(window->documentCommands().save());  // the save dialog came and was cancelled
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    // The 5 typed above is still unsaved, so opening asks first, and No lets it go on.
    dialogs.answers = {MessageAnswer::No};
    dialogs.files = {path};
    ASSERT_TRUE(window->documentCommands().open());
    EXPECT_EQ(grid().text(7, 18), "4.0");  // the opened file was not overwritten
}

// Everything of the opened document goes with it: its description, its corner captions and the
// path the language switch and the description read.
TEST_F(StartDialogTest, ATemplateAfterOpeningKeepsNothingOfTheOpenedDocument) {
    const std::string path = tempPath("described.kuv");
    {
        // The inner scope closes the file, so its contents are written out before the window opens
        // it.
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "[KUV6]\r\nQtyc=3\r\nQtyt=3\r\n"
            "[Title]\r\nContent=Old project description\r\n"
            "[Table]\r\nContent1=旧技术\r\nContent2=旧客户\r\n");
    }
    dialogs.files = {path};
    ASSERT_TRUE(window->documentCommands().open());
    ASSERT_EQ(document().description, "Old project description");
    ASSERT_EQ(document().cornerTechnicalCaption, "旧技术");

    newDialog().generateButton()->click();
    EXPECT_TRUE(document().description.empty());
    // The captions go back to the built-in Chinese texts instead of becoming empty.
    EXPECT_EQ(document().cornerTechnicalCaption, std::string(texts::cornerTechnical.zh));
    EXPECT_EQ(document().cornerCustomerCaption, std::string(texts::cornerCustomer.zh));
    EXPECT_TRUE(session.openedPath().empty());
    EXPECT_TRUE(session.documentPath().empty());

    // What the new document saves holds nothing of the old one.
    typeInto(7, 18, "5");
    const std::string fresh = tempPath("fresh.kuv");
    dialogs.files = {fresh};
    ASSERT_TRUE(window->documentCommands().saveAs());
    QFile saved(QString::fromStdString(fresh));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The bytes are decoded before the search, so that the Chinese caption is compared as text and
    // not in the file's own encoding.
    const std::string text = decodeFileText(saved.readAll().toStdString());
    EXPECT_EQ(text.find("Old project"), std::string::npos) << text;
    EXPECT_EQ(text.find("旧技术"), std::string::npos) << text;
}

// A name in GB18030 bytes (from an archive made on Chinese Windows) reads as the user wrote it,
// in the list and in the title, and the file it names opens.
TEST_F(StartDialogTest, ANameInGb18030BytesIsListedReadableAndOpens) {
    const std::string name = utf8ToGb18030("音箱.kuv");
    const std::string path = folder.path().toStdString() + "/" + name;
    {
        // Opened with the C library because the name must reach the disk as these exact bytes;
        // QFile takes a QString and would encode the name itself.
        std::FILE* raw = std::fopen(path.c_str(), "wb");
        ASSERT_NE(raw, nullptr);
        const char bytes[] = "[KUV6]\r\nQtyc=3\r\nQtyt=3\r\n";
        // The last byte of the array is the string's terminating null, which doesn't belong in the
        // file.
        std::fwrite(bytes, 1, sizeof bytes - 1, raw);
        std::fclose(raw);
    }
    newDialog();
    EXPECT_TRUE(listed().contains(QStringLiteral("音箱.kuv"))) << listed().join(",").toStdString();
    select(QStringLiteral("音箱.kuv"));
    controller().dialog()->openFileAction()->trigger();
    settle();
    // The session keeps the raw bytes as the path, since those are what find the file again; only
    // the list and the title show the decoded name.
    EXPECT_EQ(session.documentPath(), path);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("/音箱.kuv")))
        << window->windowTitle().toStdString();
}

// Both ways of making a template must stop when the question is cancelled, and also when the
// answer is Yes but the save itself doesn't happen.
TEST_F(StartDialogTest, UnsettledChangesStopTheTemplate) {
    struct Case {
        const char* what;
        std::deque<MessageAnswer> answers;
    };
    const std::vector<Case> cases = {
        {"cancelled", {MessageAnswer::Cancel}},
        {"the save failed", {MessageAnswer::Yes}},  // the save dialog is cancelled
    };
    StartDialog& dialog = newDialog();
    dialog.customerBox()->setValue(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeInto(7, 18, "4");
        const QString title = window->windowTitle();
        dialogs.asked.clear();
        for (QPushButton* button : {dialog.generateButton(), dialog.defaultButton()}) {
            // The answers are set again for each button, since each click uses one up.
            dialogs.answers = c.answers;
            button->click();
            // The last question is read because the log is cleared once per case, not once per
            // button.
            EXPECT_EQ(dialogs.asked.back().text, "是否保存修改？");
            EXPECT_EQ(session.shape().customerCount, 15);
            // For the default button this is the telling check: the default template also has 15
            // customers, so the count above would stay 15 even if it had been made.
            EXPECT_EQ(grid().text(7, 18), "4.0");
            EXPECT_TRUE(session.isModified());
            EXPECT_EQ(window->windowTitle(), title);
            EXPECT_TRUE(window->isEnabled());
        }
    }
}

// The boxes are given values that all differ from the default template, so any that leaked into
// the document would show.
TEST_F(StartDialogTest, DefaultTemplateIgnoresTheBoxesAndKeepsTheLastSaveText) {
    markSaved();
    const QString lastSave = field(2);
    StartDialog& dialog = newDialog();
    dialog.customerBox()->setValue(3);
    dialog.technicalBox()->setValue(4);
    dialog.oneCompetitorButton()->setChecked(true);
    dialog.roofBox()->setValue(200);
    // Set after the roof height, which moves this box: 200 gives (1018 - 200) / 15 = 54, and a
    // middle of 34.
    dialog.rowBox()->setValue(16);
    const QString caption = dialog.rowHeightLabel()->text();
    dialog.defaultButton()->click();

    EXPECT_EQ(session.shape().customerCount, 15);
    EXPECT_EQ(session.shape().technicalCount, 20);
    EXPECT_EQ(session.shape().singleCompetitor, 0);
    EXPECT_EQ(document().roofHeight, 160);
    EXPECT_EQ(document().rowHeight, 17);
    EXPECT_TRUE(session.documentPath().empty());
    EXPECT_TRUE(field(1).startsWith(QStringLiteral("耗时（默认模板）：")));
    EXPECT_EQ(field(2), lastSave);
    EXPECT_EQ(dialog.sizesLabel()->text(), QStringLiteral("当前屋顶高度：160\n当前行高：17"));
    // The boxes and the caption stay as the user left them.
    EXPECT_EQ(dialog.customerBox()->value(), 3);
    EXPECT_EQ(dialog.roofBox()->value(), 200);
    EXPECT_EQ(dialog.rowBox()->value(), 16);
    EXPECT_EQ(dialog.rowHeightLabel()->text(), caption);
}

TEST_F(StartDialogTest, OpenFromTheListKeepsTheLastSaveText) {
    StartDialog& dialog = newDialog();
    typeInto(7, 18, "4");
    markSaved();  // saved.kuv in the listed folder: the list follows the save
    EXPECT_EQ(listed(), QStringList{QStringLiteral("saved.kuv")});
    const QString lastSave = field(2);
    ASSERT_FALSE(lastSave.isEmpty());
    typeInto(7, 18, "5");
    // Answers the question about the 5, so the saved 4 comes back from the file.
    dialogs.answers = {MessageAnswer::No};
    select(QStringLiteral("saved.kuv"));
    dialog.openFileAction()->trigger();

    EXPECT_EQ(dialogs.asked.at(0).text, "是否保存修改？");
    EXPECT_EQ(grid().text(7, 18), "4.0");
    EXPECT_EQ(session.documentPath(), tempPath("saved.kuv"));
    EXPECT_EQ(session.openedPath(), tempPath("saved.kuv"));
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(field(2), lastSave);
    EXPECT_TRUE(field(1).startsWith(QStringLiteral("耗时（打开文件）：")));
    EXPECT_TRUE(dialog.fileList()->isEnabled());
}

// Covers three ways to act on a listed file: the hint on focus, the menu and the double click.
TEST_F(StartDialogTest, ListHintsOpensOnDoubleClickAndOffersItsMenuOnlyForASelectedFile) {
    StartDialog& dialog = newDialog();
    markSaved();
    QListWidget* list = dialog.fileList();
    // A widget gains the keyboard focus only in the active window, and gaining it is what shows
    // the hint.
    QApplication::setActiveWindow(&dialog);
    list->setFocus();
    EXPECT_EQ(QToolTip::text(), QStringLiteral("双击打开文件..."));

    // Clearing the selection leaves the list's current item alone, so the menu must go by what is
    // selected.
    list->clearSelection();
    // The signal is emitted directly in place of a right click; the point only says where the menu
    // would open.
    emit list->customContextMenuRequested(QPoint(5, 5));
    EXPECT_FALSE(dialog.fileMenu()->isVisible());
    select("saved.kuv");
    emit list->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(dialog.fileMenu()->isVisible());
    dialog.fileMenu()->hide();

    // Leaves the document without a path, so the path found after the double click can come only
    // from that click.
    dialog.defaultButton()->click();
    ASSERT_TRUE(session.documentPath().empty());
    // The rectangle is in the viewport's coordinates, which is why both clicks below go to the
    // viewport and not to the list.
    const QRect item = list->visualItemRect(list->item(0));
    // A real double click: the first click, then the second reported as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(session.documentPath(), tempPath("saved.kuv"));
}

// Renaming and deleting work on the selected file. Text typed without an ending gets .kuv, so "b"
// becomes b.kuv.
TEST_F(StartDialogTest, RenameAndDeleteInTheList) {
    writeFile("a.kuv", "a");
    writeFile("other.kuv", "other");
    writeFile("notes.txt", "not listed");
    StartDialog& dialog = newDialog();
    EXPECT_EQ(listed(), (QStringList{"a.kuv", "other.kuv"}));

    select("a.kuv");
    dialogs.typed = {"b"};
    dialog.renameFileAction()->trigger();
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].prompt, "请输入新文件名（Please input new name）：");
    EXPECT_EQ(dialogs.inputs[0].initialText, "a.kuv");
    EXPECT_EQ(listed(), (QStringList{"b.kuv", "other.kuv"}));
    EXPECT_TRUE(dialogs.asked.empty());

    // Onto another file: refused with the new name; a path: refused, nothing outside touched.
    select("b.kuv");
    // One entry for each of the two renames below. A refused rename leaves b.kuv selected, so the
    // second needs no new selection.
    dialogs.typed = {"other", "../x"};
    dialog.renameFileAction()->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "\"other.kuv\"已存在！");
    EXPECT_EQ(dialogs.asked[0].caption, "信息：");
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    dialog.renameFileAction()->trigger();
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].text, "文件名不能包含路径分隔符或“..”！");
    // This is where "../x" would have landed: one folder up, with the ending added.
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::path(folder.path().toStdString()).parent_path() / "x.kuv"));
    EXPECT_EQ(listed(), (QStringList{"b.kuv", "other.kuv"}));
    dialogs.asked.clear();

    select("other.kuv");
    // Cancel for the first delete, which must leave the file alone, and Ok for the second, which
    // removes it. The selection survives the cancelled one.
    dialogs.answers = {MessageAnswer::Cancel, MessageAnswer::Ok};
    dialog.deleteFileAction()->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "确认删除\"other.kuv\"吗？");
    EXPECT_EQ(dialogs.asked[0].caption, "Message:");
    EXPECT_EQ(dialogs.asked[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    EXPECT_EQ(listed(), (QStringList{"b.kuv", "other.kuv"}));
    dialog.deleteFileAction()->trigger();
    EXPECT_EQ(listed(), QStringList{"b.kuv"});
    EXPECT_FALSE(QFile::exists(folder.filePath("other.kuv")));
    // The file the list doesn't show stays untouched.
    EXPECT_TRUE(QFile::exists(folder.filePath("notes.txt")));
}

// Without this the next save would write to the old name and bring back the file the user had just
// renamed.
TEST_F(StartDialogTest, RenamingTheOpenDocumentsFileMovesItsSavePath) {
    const std::string path = folder.filePath("house.kuv").toStdString();
    ASSERT_TRUE(session.save(path, false, clock.now()).ok());
    StartDialog& dialog = newDialog();
    select("house.kuv");
    dialogs.typed = {"moved"};
    dialog.renameFileAction()->trigger();
    EXPECT_EQ(session.documentPath(), folder.filePath("moved.kuv").toStdString());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("moved.kuv")));
}

// The box takes 100 to 250. Wrapping at each key would make 120 impossible to type, since its
// first digits are below 100, so low values are left until the edit ends.
TEST_F(StartDialogTest, RoofBoxWrapsYetTakesAValueTypedDigitByDigit) {
    StartDialog& dialog = newDialog();
    QSpinBox* roof = dialog.roofBox();
    // The first digits of 120 are below the range: they wait, and nothing is recomputed yet.
    typeKeys(roof, "1");
    EXPECT_EQ(roof->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.rowBox()->value(), 17);
    typeKeys(roof, "120");
    EXPECT_EQ(roof->value(), 120);
    EXPECT_EQ(dialog.rowHeightLabel()->text(), QStringLiteral("表格行高（15-47）"));
    // (1018 - 120) / 19 = 47, and halfway between 15 and 47 is 31.
    EXPECT_EQ(dialog.rowBox()->value(), 31);
    // Above the range it wraps at once; below it, when the edit ends.
    typeKeys(roof, "260");
    EXPECT_EQ(roof->text(), QStringLiteral("100"));
    typeKeys(roof, "90");
    EXPECT_EQ(roof->text(), QStringLiteral("90"));
    // Return ends the edit, and 90, being below 100, wraps to the top. The bound follows: (1018 -
    // 250) / 19 = 40.
    QTest::keyClick(roof, Qt::Key_Return);
    EXPECT_EQ(roof->text(), QStringLiteral("250"));
    EXPECT_EQ(dialog.rowHeightLabel()->text(), QStringLiteral("表格行高（15-40）"));

    // The spin buttons step by 10 and wrap, also from a value a step jumps over the bound.
    roof->stepBy(1);
    EXPECT_EQ(roof->value(), 100);
    roof->stepBy(-1);
    EXPECT_EQ(roof->value(), 250);
    typeKeys(roof, "245");
    // 245 + 10 = 255 passes 250, so the step lands on 100 and doesn't stop at 250.
    roof->stepBy(1);
    EXPECT_EQ(roof->value(), 100);

    // The row box steps by 1 and wraps at 15 and at the bound.
    QSpinBox* row = dialog.rowBox();
    // Asked of the dialog because the bound moves with the roof height, which the steps above have
    // just changed.
    const int max = dialog.maxRowHeight();
    row->setValue(max);
    row->stepBy(1);
    EXPECT_EQ(row->value(), 15);
    row->stepBy(-1);
    EXPECT_EQ(row->value(), max);
}

TEST_F(StartDialogTest, ShrinksToTheScreenEdgeAndExpandsBackOnTheScreen) {
    StartDialog& dialog = newDialog();
    dialog.move(300, 200);
    dialog.shrinkButton()->click();
    // The small form sits one pixel short of the right edge of a screen 1920 wide, at x = 1890,
    // and keeps its height on the screen.
    EXPECT_EQ(dialog.geometry(), QRect(1920 - 29 - 1, 200, 29, 29));
    EXPECT_TRUE(dialog.expandButton()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.shrinkButton()->isVisibleTo(&dialog));
    EXPECT_EQ(controller().shownDialog(), nullptr);
    dialog.expandButton()->click();
    // The place before shrinking is remembered, so the dialog returns to x = 300 and not to the
    // edge.
    EXPECT_EQ(dialog.geometry(), QRect(300, 200, 400, 250));
    EXPECT_EQ(controller().shownDialog(), &dialog);

    // At this place the full dialog would reach 2100 by 1250 on a screen of 1920 by 1080, so
    // expanding must pull it back to 1519, 829.
    dialog.move(1700, 1000);
    dialog.shrink();
    dialog.expand();
    EXPECT_EQ(dialog.pos(), QPoint(1920 - 400 - 1, 1080 - 250 - 1));
    EXPECT_EQ(dialog.shrinkButton()->pos(), QPoint(11, 11));
}

TEST_F(StartDialogTest, AutoStartIsStoredAtOnceAndShowsTheDialogAtStartUp) {
    StartDialog& dialog = newDialog();
    EXPECT_FALSE(dialog.autoStartBox()->isChecked());
    dialog.autoStartBox()->click();
    EXPECT_EQ(settings.value("Start"), "真");

    // The old window goes before the new one is built on the same session, settings and
    // presentation. Its dialog goes with it, so the reference above must not be used from here on.
    window.reset();
    window = std::make_unique<MainWindow>(
        WindowServices{dialogs, clock, settings, session, presentation}, testing::kTestMetrics);
    // The dialog appears because of the stored setting alone; no command asks for it.
    window->start();
    StartDialog* shown = window->startDialog().dialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->autoStartBox()->isChecked());
    shown->autoStartBox()->click();
    EXPECT_EQ(settings.value("Start"), "假");
}

TEST_F(StartDialogTest, FollowsTheLanguage) {
    StartDialog& dialog = newDialog();
    dialog.generateButton()->click();
    // The bound from the document's layout, kept to check that a change of language rewrites the
    // caption's words and not its number.
    const int layoutMax = document().maxRowHeight;
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();

    EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("NEW"));
    EXPECT_EQ(dialog.rowHeightLabel()->text(), QStringLiteral("Row Height (15-%1)").arg(layoutMax));
    EXPECT_EQ(dialog.sizesLabel()->text(),
              QStringLiteral("Current Roof Height: 160\nCurrent Row Height: 17"));
    EXPECT_EQ(dialog.deleteFileAction()->text(), QStringLiteral("&D. Delete"));
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    // Searches the children at any depth and gathers the texts each kind of widget can show, so a
    // newly added control left in Chinese fails here without being named.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        QString text = w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w)) text += label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text += button->text();
        if (auto* group = qobject_cast<QGroupBox*>(w)) text += group->title();
        EXPECT_FALSE(text.contains(han)) << text.toStdString();
    }

    window->menuAction(MenuCommand::LanguageChinese)->trigger();
    EXPECT_EQ(dialog.autoStartBox()->text(), QStringLiteral("自动启动"));
    // Switching back must also rebuild the text that carries numbers, with the same 160 and 17.
    EXPECT_EQ(dialog.sizesLabel()->text(), QStringLiteral("当前屋顶高度：160\n当前行高：17"));
}

}  // namespace
}  // namespace kuv

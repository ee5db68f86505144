#include "gui/io/document_commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileDevice>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "core/io/document_file.h"
#include "core/io/file_access.h"
#include "core/io/settings_file.h"
#include "gui/shell/status_area.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class DocumentCommandsTest : public testing::MainWindowFixture {
protected:
    DocumentCommands& commands() { return window->documentCommands(); }
    QString title(const std::string& path) {
        return QStringLiteral("Kuvalan（KUV  v5.5）- ") + QString::fromStdString(path);
    }
    // A document written by the program, with one typed importance.
    std::string savedDocument(const char* name) {
        const std::string path = tempPath(name);
        typeInto(7, 18, "4");
        dialogs.files = {path};
        EXPECT_TRUE(commands().saveAs());
        dialogs.asked.clear();
        return path;
    }
};

TEST_F(DocumentCommandsTest, SaveOnAnUntitledDocumentAsksWhereLikeSaveAs) {
    const std::string path = tempPath("first.kuv");
    session.markModified();
    dialogs.files = {path};
    EXPECT_TRUE(commands().save());

    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].filter, "KUV文件(*.kuv)");
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(window->windowTitle(), title(path));
    EXPECT_FALSE(window->toolbarRow()->saveAction()->isEnabled());
    EXPECT_EQ(window->statusArea()->field(2), QStringLiteral("最近保存（手动）：08:03:09"));
    EXPECT_EQ(window->statusArea()->field(1), QStringLiteral("耗时（另存为）：1.25秒"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "保存成功！");
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Information);
    EXPECT_EQ(commands().documentPath(), path);
}

TEST_F(DocumentCommandsTest, TheFileTypeSpeaksTheInterfaceLanguage) {
    presentation.setEnglish(true);
    dialogs.files = {std::nullopt};
    EXPECT_FALSE(commands().open());
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].filter, "KUV files (*.kuv)");
}

TEST_F(DocumentCommandsTest, OpenReadsTheFileEmptiesLastSaveAndDisablesSave) {
    const std::string path = savedDocument("open.kuv");
    session.setCellText(7, 18, "");
    session.markModified();
    dialogs.answers = {MessageAnswer::No};  // do not save the changes
    dialogs.files = {path};
    ASSERT_TRUE(commands().open());

    EXPECT_EQ(dialogs.asked.at(0).text, "是否保存修改？");
    EXPECT_EQ(grid().text(7, 18), "4.0");
    EXPECT_EQ(window->windowTitle(), title(path));
    EXPECT_TRUE(window->statusArea()->field(2).isEmpty());
    EXPECT_FALSE(window->toolbarRow()->saveAction()->isEnabled());
    EXPECT_TRUE(window->statusArea()->field(1).startsWith(QStringLiteral("耗时（打开文件）：")));
    EXPECT_EQ(commands().openedPath(), path);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the wait pointer went with the work
}

TEST_F(DocumentCommandsTest, CancelInTheSaveQuestionKeepsTheDocument) {
    session.markModified();
    dialogs.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(commands().open());
    EXPECT_TRUE(dialogs.fileDialogs.empty());
    EXPECT_TRUE(session.isModified());
}

TEST_F(DocumentCommandsTest, AutosaveOfATitledDocumentRemovesTheMark) {
    const std::string path = savedDocument("auto.kuv");
    session.markModified();
    commands().autosave();
    EXPECT_EQ(window->windowTitle(), title(path));
    EXPECT_EQ(window->statusArea()->field(2), QStringLiteral("最近保存（自动）：08:03:09"));
    EXPECT_TRUE(dialogs.asked.empty());  // no message for a routine autosave
}

TEST_F(DocumentCommandsTest, IntervalBoxDrivesTheAutosaveTimer) {
    window->toolbarRow()->intervalBox()->setText("5");
    EXPECT_TRUE(commands().isAutosaveRunning());
    window->toolbarRow()->intervalBox()->setText("");
    EXPECT_FALSE(commands().isAutosaveRunning());
}

// The box empties when the user enters it, which stops autosave until a value is typed; focus
// coming back to it after the message of an autosave must not stop autosave for good.
TEST_F(DocumentCommandsTest, FocusComingBackAfterADialogKeepsTheAutosaveInterval) {
    QLineEdit* box = window->toolbarRow()->intervalBox();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    settle();
    QTest::mouseClick(box, Qt::LeftButton);
    settle();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->text().isEmpty());
    QTest::keyClicks(box, QStringLiteral("1"));
    ASSERT_TRUE(commands().isAutosaveRunning());

    // A real modal message, as the first autosave of an untitled document shows, takes the focus
    // and gives it back when it closes.
    QMessageBox message(QMessageBox::Information, QStringLiteral("信息："),
                        QStringLiteral("保存成功！"), QMessageBox::Ok, window.get());
    QTimer::singleShot(100, &message, &QMessageBox::accept);
    message.exec();
    // The window manager makes the window active again, and Qt gives the focus back.
    QApplication::setActiveWindow(window.get());
    settle();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_TRUE(commands().isAutosaveRunning());

    // Tab from elsewhere is the user entering it again.
    view()->setFocus(Qt::OtherFocusReason);
    box->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(box->text().isEmpty());
}

// A file that holds no document (notes, a PDF) is refused like an unreadable one: a save can
// then never replace it with a document.
TEST_F(DocumentCommandsTest, AFileWithoutADocumentIsRefusedAndStaysAsItIs) {
    const std::string notes = tempPath("notes.txt");
    const QByteArray text = "Meeting notes\nCall the supplier on Monday\n";
    {
        QFile file(QString::fromStdString(notes));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    typeInto(7, 18, "6");
    dialogs.asked.clear();
    dialogs.answers = {MessageAnswer::No};
    dialogs.files = {notes};
    EXPECT_FALSE(commands().open());

    const auto error = std::find_if(dialogs.asked.begin(), dialogs.asked.end(),
                                    [](const auto& m) { return m.icon == MessageIcon::Error; });
    ASSERT_NE(error, dialogs.asked.end());
    EXPECT_NE(error->text.find(notes), std::string::npos) << error->text;
    EXPECT_NE(error->text.find("不是 Kuvalan 文档"), std::string::npos) << error->text;
    EXPECT_EQ(grid().text(7, 18), "6.0");
    EXPECT_TRUE(commands().documentPath().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QFile file(QString::fromStdString(notes));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
}

// A name typed without an extension gets ".kuv", so that the start dialog lists the file.
TEST_F(DocumentCommandsTest, SaveAsAddsTheExtensionToANameTypedWithoutOne) {
    typeInto(7, 18, "4");
    dialogs.files = {tempPath("exit1")};
    ASSERT_TRUE(commands().saveAs());
    EXPECT_EQ(commands().documentPath(), tempPath("exit1.kuv"));
    EXPECT_TRUE(fileExists(tempPath("exit1.kuv")));
    EXPECT_FALSE(fileExists(tempPath("exit1")));
}

TEST_F(DocumentCommandsTest, FailedSaveSaysWhyAndKeepsTheModifiedState) {
    const std::string path = tempPath("missing-folder/doc.kuv");
    session.markModified();
    dialogs.files = {path};
    EXPECT_FALSE(commands().saveAs());

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    EXPECT_NE(dialogs.asked[0].text.find(path), std::string::npos);
    EXPECT_NE(dialogs.asked[0].text.find("文件未能保存"), std::string::npos);
    EXPECT_TRUE(session.isModified());
    EXPECT_TRUE(window->toolbarRow()->saveAction()->isEnabled());
    EXPECT_TRUE(commands().documentPath().empty());
}

TEST_F(DocumentCommandsTest, RefusedShapeLeavesTheOpenDocumentAlone) {
    const std::string path = tempPath("too-big.kuv");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[KUV6]\r\nQtyc=16\r\nQtyt=20\r\n");
    file.close();
    typeInto(7, 18, "6");
    dialogs.asked.clear();
    dialogs.answers = {MessageAnswer::No};
    dialogs.files = {path};
    EXPECT_FALSE(commands().open());

    EXPECT_EQ(grid().rowCount(), 28);
    EXPECT_EQ(grid().text(7, 18), "6.0");
    EXPECT_TRUE(session.isModified());
    EXPECT_TRUE(commands().documentPath().empty());
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].icon, MessageIcon::Error);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(DocumentCommandsTest, FilesThatAreNoDocumentsAreRefusedAtOnceAndChangeNothing) {
    const std::string fifo = tempPath("pipe.kuv");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = tempPath("huge.kuv");
    {
        QFile file(QString::fromStdString(huge));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64{2} << 30));  // sparse: no disk is used
    }
    const std::string folderPath = tempPath("a folder.kuv");
    std::filesystem::create_directory(folderPath);
    typeInto(7, 18, "6");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{fifo, "不是普通文件"},
                 {folderPath, "不是普通文件"},
                 {"/dev/zero", "不是普通文件"},
                 {huge, "文件超过 12 MB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs.asked.clear();
        dialogs.answers = {MessageAnswer::No};
        dialogs.files = {c.path};
        EXPECT_FALSE(commands().open());
        ASSERT_EQ(dialogs.asked.size(), 2u);  // the save question, then the refusal
        EXPECT_EQ(dialogs.asked[1].icon, MessageIcon::Error);
        EXPECT_NE(dialogs.asked[1].text.find(c.reason), std::string::npos) << dialogs.asked[1].text;
        EXPECT_EQ(grid().text(7, 18), "6.0");
        EXPECT_TRUE(session.isModified());
        EXPECT_TRUE(commands().documentPath().empty());
        EXPECT_TRUE(window->isEnabled());
    }
    // Saving onto a pipe or a folder is refused too, and neither is replaced.
    for (const std::string& target : {fifo, folderPath}) {
        dialogs.asked.clear();
        dialogs.files = {target};
        EXPECT_FALSE(commands().saveAs());
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_NE(dialogs.asked[0].text.find("不是普通文件"), std::string::npos);
    }
    struct stat st {};
    ASSERT_EQ(stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(std::filesystem::is_directory(folderPath));
}

TEST_F(DocumentCommandsTest, OpenedDocumentPutsTheCursorWhereTheBoxSaysIt) {
    const std::string path = savedDocument("cursor.kuv");
    view()->setCurrentIndex(view()->model()->index(9, 24));
    ASSERT_EQ(window->toolbarRow()->cursorBox()->text(), QStringLiteral("9/24"));
    ASSERT_TRUE(commands().openPath(path));
    const QModelIndex cursor = view()->currentIndex();
    ASSERT_TRUE(cursor.isValid());
    EXPECT_EQ(window->toolbarRow()->cursorBox()->text(),
              QStringLiteral("%1/%2").arg(cursor.row()).arg(cursor.column()));
    EXPECT_EQ(session.cursorRow(), cursor.row());
    EXPECT_EQ(session.cursorColumn(), cursor.column());
}

TEST_F(DocumentCommandsTest, ExitWithYesOnAnUntitledDocumentAsksWhereAndStaysWhenCancelled) {
    session.markModified();
    dialogs.answers = {MessageAnswer::Yes};
    window->close();
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DocumentCommandsTest, FreshSettingsHoldLanguageFontAndToday) {
    EXPECT_EQ(settings.value("Lan"), "CN");
    EXPECT_EQ(settings.value("Fonts"), "2");
    EXPECT_EQ(settings.value("Update"), "2021125");
}

// What a saved file holds in one cell, read back as the editor reads it.
std::string savedText(const std::string& path, int row, int column) {
    HouseDocument read;
    read.unitWidth = 18;
    EXPECT_TRUE(loadDocumentFile(read, path, {}, {}).ok());
    return read.grid.text(row, column);
}

// A name typed key by key across a tick: the editor stays open with every key in it, the file
// never gets half a name, and the whole name is saved as soon as the edit ends.
TEST_F(DocumentCommandsTest, AnAutosaveTickNeverCutsWhatIsBeingTyped) {
    const std::string path = savedDocument("typing.kuv");
    commands().setAutosavePeriod(60000);
    QLineEdit* editor = openEditor(7, 0, "");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "Doesnt kick back ");
    commands().autosave();
    settle();
    QTest::keyClicks(editor, "on a slope");
    ASSERT_TRUE(view()->isEditing());
    EXPECT_EQ(editor->text(), QStringLiteral("Doesnt kick back on a slope"));
    EXPECT_EQ(editor->cursorPosition(), editor->text().size());
    EXPECT_EQ(savedText(path, 7, 0), "");

    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(grid().text(7, 0), "Doesnt kick back on a slope");
    EXPECT_EQ(savedText(path, 7, 0), "Doesnt kick back on a slope");
    EXPECT_FALSE(session.isModified());
    EXPECT_TRUE(dialogs.asked.empty());
}

// Tab ends one edit and opens the next editor: the file gets the ended edit, the new editor is
// left alone. An untitled document's save dialog waits until no editor is open.
TEST_F(DocumentCommandsTest, AWaitingTickSavesWhenTheEditEndsWithoutTouchingTheNextEditor) {
    const std::string path = savedDocument("tab.kuv");
    commands().setAutosavePeriod(60000);
    QLineEdit* editor = openEditor(7, 18, "6");
    commands().autosave();
    QTest::keyClick(editor, Qt::Key_Tab);
    settle();
    ASSERT_TRUE(view()->isEditing());
    EXPECT_EQ(savedText(path, 7, 18), "6.0");

    dialogs.fileDialogs.clear();
    session.layoutFilled(DocumentShape{15, 20, 0}, testing::kTestMetrics,
                         {presentation.theme(), false, presentation.fontSize()},
                         [](HouseDocument&) {});
    settle();
    editor = openEditor(7, 18, "5");
    commands().autosave();
    QTest::keyClick(editor, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(dialogs.fileDialogs.empty()) << "a dialog while the next cell is being edited";
    ASSERT_TRUE(view()->isEditing());
    const std::string untitled = tempPath("untitled.kuv");
    dialogs.files = {untitled};
    QTest::keyClick(view()->indexWidget(view()->currentIndex()), Qt::Key_Return);
    settle();
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(savedText(untitled, 7, 18), "5.0");
}

// Another copy (or another program) wrote the file since it was read here: Save asks before it
// replaces that work, and the autosave leaves it alone and says so.
TEST_F(DocumentCommandsTest, AFileChangedOnDiskIsNotReplacedWithoutAsking) {
    const std::string path = savedDocument("shared.kuv");
    const auto otherCopySaves = [&](const char* importance) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        bytes.replace(QByteArray("CI1=4.0"), QByteArray("CI1=") + importance);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    otherCopySaves("9.0");
    typeInto(8, 18, "2");

    commands().setAutosavePeriod(60000);
    commands().autosave();
    EXPECT_EQ(savedText(path, 7, 18), "9.0");
    EXPECT_EQ(window->statusArea()->field(0),
              QStringLiteral("未自动保存：文件已被其他程序或窗口修改，请手动保存"));
    EXPECT_TRUE(session.isModified());

    const auto save = [&](MessageAnswer answer) {
        dialogs.asked.clear();
        dialogs.fileDialogs.clear();
        dialogs.answers = {answer, MessageAnswer::Ok};
        window->menuAction(MenuCommand::Save)->trigger();
        ASSERT_FALSE(dialogs.asked.empty());
        EXPECT_TRUE(QString::fromStdString(dialogs.asked[0].text)
                        .startsWith(QStringLiteral("此文件在打开或上次保存之后已被其他程序或窗口修改：")));
    };
    save(MessageAnswer::Cancel);
    EXPECT_EQ(savedText(path, 7, 18), "9.0");
    EXPECT_TRUE(dialogs.fileDialogs.empty());

    save(MessageAnswer::Yes);
    EXPECT_EQ(savedText(path, 7, 18), "4.0");
    EXPECT_EQ(savedText(path, 8, 18), "2.0");
    EXPECT_FALSE(session.isModified());

    otherCopySaves("7.0");
    typeInto(8, 18, "3");
    const std::string elsewhere = tempPath("elsewhere.kuv");
    dialogs.files = {elsewhere};
    save(MessageAnswer::No);
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(savedText(path, 7, 18), "7.0");
    EXPECT_EQ(savedText(elsewhere, 8, 18), "3.0");
    EXPECT_EQ(session.documentPath(), elsewhere);

    // Written by this window, the file is this window's again: no more questions.
    dialogs.asked.clear();
    dialogs.answers = {MessageAnswer::Ok};
    window->menuAction(MenuCommand::Save)->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "保存成功！");
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

// A House calculated another way than the default says so in the status bar, in the language
// shown, and its technical importance is the method's.
TEST_F(DocumentCommandsTest, ADocumentsMethodIsNamedAndUsed) {
    // Importances 5, 3, 2 with the scores [., ., 1], [., 1, .], [9, ., 3].
    const char* house =
        "[KUV6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=1\r\n[Kuvalan(KUV)]\r\nCI1=5\r\nSP1=1\r\n"
        "C1T3=1\r\nCI2=3\r\nSP2=1\r\nC2T2=1\r\nCI3=2\r\nSP3=1\r\nC3T1=9\r\nC3T3=3\r\n";
    const auto write = [](const std::string& path, const std::string& text) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(text.c_str(), file);
        std::fclose(file);
    };
    const std::string path = tempPath("method.kuv"), plain = tempPath("plain.kuv");
    write(path, std::string(house) + "[Method]\r\nScale=9-3-1\r\nNormalise=lyman\r\n");
    write(plain, house);
    ASSERT_TRUE(commands().openPath(path));
    EXPECT_EQ(window->statusArea()->field(0), QStringLiteral("计算方法 9-3-1，Lyman"));
    const DocumentShape& sh = session.shape();
    EXPECT_EQ(grid().text(sh.absoluteImportanceRow(), sh.technicalColumn(1)), "1.5");
    window->menuAction(MenuCommand::LanguageEnglish)->trigger();
    EXPECT_EQ(window->statusArea()->field(0), QStringLiteral("Method 9-3-1, Lyman"));

    // A document calculated the default way leaves the status bar to its usual notes.
    ASSERT_TRUE(commands().openPath(plain));
    EXPECT_EQ(window->statusArea()->field(0).indexOf(QStringLiteral("Method")), -1);
    EXPECT_EQ(grid().text(sh.absoluteImportanceRow(), sh.technicalColumn(1)), "18.0");
}

}  // namespace
}  // namespace kuv

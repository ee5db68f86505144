/*
 * Drives the memo window through its controller and checks what reaches the screen, the recorded
 * message boxes and the document's file on disk. Text goes from key presses into the memo box and
 * from there into the file, either by Save or because the window or the document goes away;
 * readMemo and loadIniFile then look at the file independently of the window. The recorded
 * messages add up over a test, so they are cleared before a step whose messages are counted. A
 * closed window is gone after settle, so its pointer has to be fetched again from the controller.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "core/io/document_file.h"
#include "core/io/memo_file.h"
#include "core/presentation/theme.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/memo_controller.h"
#include "gui/matrix/memo_window.h"
#include "gui/platform/qt_convert.h"
#include "gui/shell/menu_bar_builder.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A memo controller of its own on menus of its own, so that the tests do not depend on which
// controllers the main window makes.
class MemoTest : public testing::MainWindowFixture {
protected:
    // The base part has to run first, because the lines after it use window and presentation. The
    // actions are built into menus before the controller is given them.
    void SetUp() override {
        MainWindowFixture::SetUp();
        menus.build(&bar, presentation.isEnglish());
        memo = std::make_unique<MemoController>(session, presentation, window->dialogs(), menus,
                                                window.get(), nullptr);
    }

    // The caller does not own the result. It is valid until the window closes, so a test that
    // closes and reopens must take the new pointer.
    MemoWindow* openMemo() {
        memo->open();
        return memo->window();
    }
    // Needs an open window, since it calls close on the controller's pointer unchecked. A failing
    // ASSERT in here leaves this helper but not the calling test.
    void closeMemo() {
        memo->window()->close();
        settle();  // the window deletes itself later
        ASSERT_EQ(memo->window(), nullptr);
    }
    // Typed key by key (ASCII only: the test library has no keys for other characters).
    static void typeLines(MemoWindow* w, const QString& first, const QString& second) {
        // Keys go in at the cursor and replace a selection, so a caller that wants to replace the
        // old text selects it first.
        QTest::keyClicks(w->memoBox(), first);
        QTest::keyClick(w->memoBox(), Qt::Key_Return);
        QTest::keyClicks(w->memoBox(), second);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // controller goes before the menus and the bar it was built on.
    QMenuBar bar;
    MenuActions menus;
    std::unique_ptr<MemoController> memo;
};

// The window is a child of the main window and still a window of its own, and it does not block
// the main window. The numbers fit together: the label ends at 5 + 16 = 21 above the box at 25,
// the box ends at 25 + 172 = 197 above the button at 200, and box and button share the centre x =
// 196.5.
TEST_F(MemoTest, WindowHasItsSizeAndLayout) {
    MemoWindow* w = openMemo();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->parentWidget(), window.get());
    EXPECT_EQ(w->size(), QSize(400, 250));
    EXPECT_EQ(w->fileLabel()->geometry(), QRect(1, 5, 391, 16));
    EXPECT_EQ(w->memoBox()->geometry(), QRect(1, 25, 391, 172));
    EXPECT_EQ(w->saveButton()->geometry(), QRect(164, 200, 65, 20));
}

// Alt with a letter is a menu key: in the memo it types nothing; other letters are typed.
TEST_F(MemoTest, AltWithALetterTypesNothing) {
    markSaved();
    MemoWindow* w = openMemo();
    ASSERT_NE(w, nullptr);
    // Starts from an empty box, so that the final comparison sees the typed keys alone.
    w->memoBox()->clear();
    QTest::keyClicks(w->memoBox(), QStringLiteral("ab"));
    QTest::keyClick(w->memoBox(), Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(w->memoBox(), Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
    // A plain letter after the Alt keys shows that the box still takes typing.
    QTest::keyClick(w->memoBox(), Qt::Key_C);
    EXPECT_EQ(w->memoBox()->toPlainText(), QStringLiteral("abc"));
}

TEST_F(MemoTest, UnsavedDocumentShowsTheHintAndSaveWritesNothing) {
    struct Case {
        bool english;
        const char* caption;
        const char* label;
        const char* memo;
        const char* button;
        const char* font;
        const char* error;
    };
    const Case cases[] = {
        {false, "备忘", "文件 - 无", "无备忘\n(提示：请首先保存项目，再添加备忘。)", "保存", "宋体",
         "当前项目未保存，无法添加备忘！"},
        {true, "Memo", "File - No",
         "No memo\n(Tips: please save the project first, then add a memo.)", "Save", "Arial",
         "The project wasn't saved, cannot add a memo!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english ? "English" : "Chinese");
        presentation.setEnglish(c.english);
        // Without this the second language would also count the message of the first.
        dialogs.asked.clear();
        MemoWindow* w = openMemo();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->fileLabel()->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(w->memoBox()->toPlainText(), QString::fromUtf8(c.memo));
        EXPECT_EQ(w->saveButton()->text(), QString::fromUtf8(c.button));
        EXPECT_EQ(w->font().family(), QString::fromUtf8(c.font));

        // Text is typed before Save, so the refusal comes from the document having no file and not
        // from an empty or untouched memo.
        typeLines(w, "a", "b");
        w->saveButton()->click();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        // Captioned in English in both languages.
        EXPECT_EQ(dialogs.asked[0].caption, "Message:");
        EXPECT_EQ(dialogs.asked[0].text, c.error);
        EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
        EXPECT_FALSE(session.isModified());
        // The refused save must not create a document file of any name in the test's folder.
        EXPECT_EQ(QDir(folder.path()).entryList({"*.kuv"}), QStringList{});
        // The typed text has no file to go to here, and it must not hold the window open:
        // closeMemo asserts that the window is gone.
        closeMemo();
    }
}

TEST_F(MemoTest, SaveWritesTheMemoIntoTheDocumentsFileAndReopensWithIt) {
    struct Case {
        bool english;
        const char* labelPrefix;
        const char* infoCaption;
        const char* info;
    };
    const Case cases[] = {
        {false, "文件 - ", "信息：", "备忘保存成功！"},
        {true, "File - ", "Message:", "The memo was saved successfully!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english ? "English" : "Chinese");
        presentation.setEnglish(c.english);
        markSaved();
        const std::string path = session.documentPath();
        // Empties the memo first, so that a round cannot pass on text left by the round before it.
        ASSERT_TRUE(writeMemo(path, "").ok());
        dialogs.asked.clear();

        MemoWindow* w = openMemo();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->fileLabel()->text(), QString::fromUtf8(c.labelPrefix) + q(path));
        EXPECT_EQ(w->memoBox()->toPlainText(), "");
        typeLines(w, "line1", "line2");
        w->saveButton()->click();

        // One memo has three forms: in the INI value the line break is the mark #hhf, which keeps
        // the value on one line; readMemo gives it back as \r\n; the box uses \n.
        EXPECT_EQ(loadIniFile(path).value("Memo", "Content"), "line1#hhfline2");
        EXPECT_EQ(readMemo(path), "line1\r\nline2");
        // The memo is already in the file, yet saving it still marks the session as modified.
        EXPECT_TRUE(session.isModified());
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].caption, c.infoCaption);
        EXPECT_EQ(dialogs.asked[0].text, c.info);
        EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Information);

        closeMemo();
        // A new window has nothing but the file to take its text from, so this checks the way back
        // from #hhf to a line break.
        w = openMemo();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->memoBox()->toPlainText(), "line1\nline2");
        closeMemo();
    }
}

TEST_F(MemoTest, SaveKeepsTheRestOfTheFile) {
    markSaved();
    const std::string path = session.documentPath();
    // Taken before the memo is written, as the state that all other keys must keep.
    const IniFile before = loadIniFile(path);
    openMemo()->memoBox()->setPlainText("备忘");
    memo->window()->saveButton()->click();

    // Both sides pass through the same serializer, so the comparison covers every section and key
    // of the file, with the memo as the one permitted difference.
    IniFile expected = before;
    expected.setValue("Memo", "Content", "备忘");
    EXPECT_EQ(loadIniFile(path).serialize(), expected.serialize());
}

TEST_F(MemoTest, FailedSaveNamesTheFileAndChangesNothing) {
    markSaved();
    const std::string path = session.documentPath();
    // A folder where the file was: the file cannot be read, so it is not replaced.
    ASSERT_TRUE(QFile::remove(q(path)));
    // A folder of the same name makes reading fail on any platform, without depending on file
    // permissions.
    ASSERT_TRUE(QDir().mkdir(q(path)));
    MemoWindow* w = openMemo();
    w->memoBox()->setPlainText("备忘");
    dialogs.asked.clear();
    w->saveButton()->click();

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The reason after the prefix comes from the system and is left open.
    EXPECT_EQ(dialogs.asked[0].text.rfind("文件未能保存：" + path + "\r\n原因：", 0), 0u)
        << dialogs.asked[0].text;
    EXPECT_FALSE(session.isModified());
    EXPECT_TRUE(QFileInfo(q(path)).isDir());
}

TEST_F(MemoTest, FollowsTheThemeWhileOpen) {
    MemoWindow* w = openMemo();
    ASSERT_NE(w, nullptr);
    // Works on the live window, so the same checks serve before and after a theme change. A child
    // widget such as the label fills its area with the Window colour only when autoFillBackground
    // is set, so the palette alone would not prove the colour is seen.
    const auto expectColors = [w](const ThemeColors& theme) {
        const QColor background = toQColor(theme.backgroundColor);
        const QColor text = toQColor(theme.textColor);
        EXPECT_EQ(w->palette().color(QPalette::Window), background);
        EXPECT_TRUE(w->autoFillBackground());
        EXPECT_EQ(w->fileLabel()->palette().color(QPalette::Window), background);
        EXPECT_TRUE(w->fileLabel()->autoFillBackground());
        EXPECT_EQ(w->fileLabel()->palette().color(QPalette::WindowText), text);
        EXPECT_EQ(w->memoBox()->palette().color(QPalette::Text), text);
    };
    expectColors(presentation.theme());
    for (ThemeId id : {ThemeId::Blue, ThemeId::Red}) {
        const ThemeColors theme = builtInTheme(id);
        // If the new theme had the background already in use, the check after it would pass even
        // without an update.
        ASSERT_NE(theme.backgroundColor, presentation.theme().backgroundColor);
        presentation.setTheme(theme);
        expectColors(theme);
    }
}

TEST_F(MemoTest, LanguageSwitchClosesTheWindow) {
    // A QPointer turns null when its object is destroyed, so it can tell a deleted window from one
    // that is merely hidden; a raw pointer would dangle.
    QPointer<MemoWindow> w = openMemo();
    ASSERT_NE(w, nullptr);
    presentation.setEnglish(true);
    settle();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(memo->window(), nullptr);
    // Opened again it speaks the new language.
    EXPECT_EQ(openMemo()->windowTitle(), "Memo");
}

TEST_F(MemoTest, MenuItemOpensOneWindowAndBringsItBack) {
    QAction* item = menus.action(MenuCommand::Memo);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    MemoWindow* w = memo->window();
    ASSERT_NE(w, nullptr);
    w->memoBox()->setPlainText("typed");
    // Hiding is not closing: the window object and its unsaved text live on, and the second
    // trigger must show that same object and not load the memo afresh.
    w->hide();
    item->trigger();
    settle();
    EXPECT_EQ(memo->window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->memoBox()->toPlainText(), "typed");
    // The memo window's parent is the main window, so a second one would be found here.
    EXPECT_EQ(window->findChildren<MemoWindow*>().size(), 1);
}

TEST_F(MemoTest, WindowFollowsTheDocumentsFile) {
    const std::string first = tempPath("first.kuv");
    const std::string second = tempPath("second.kuv");
    ASSERT_TRUE(saveDocumentFile(session.document(), second).ok());
    ASSERT_TRUE(writeMemo(second, "第二个\r\n备忘").ok());
    // This file holds a memo before the document is saved to it, so the save below has to leave
    // the memo in place.
    ASSERT_TRUE(writeMemo(first, "第一个").ok());

    // The hint is no memo: once the document has a file, the file's memo shows.
    MemoWindow* w = openMemo();
    ASSERT_TRUE(session.save(first, false, clock.now()).ok());
    EXPECT_EQ(w->fileLabel()->text(), "文件 - " + q(first));
    EXPECT_EQ(w->memoBox()->toPlainText(), "第一个");
    // Another document brings its own memo: Save writes to the file the window names.
    ASSERT_TRUE(window->documentCommands().openPath(second));
    EXPECT_EQ(w->fileLabel()->text(), "文件 - " + q(second));
    EXPECT_EQ(w->memoBox()->toPlainText(), "第二个\n备忘");

    // The same document under a new name keeps what was typed for it.
    const std::string renamed = tempPath("renamed.kuv");
    // Replaces the shown memo as an edit at the cursor would, without saving it, so the text
    // exists in the window alone.
    w->memoBox()->selectAll();
    w->memoBox()->insertPlainText("新的");
    ASSERT_TRUE(session.save(renamed, false, clock.now()).ok());
    EXPECT_EQ(w->fileLabel()->text(), "文件 - " + q(renamed));
    EXPECT_EQ(w->memoBox()->toPlainText(), "新的");
    w->saveButton()->click();
    EXPECT_EQ(readMemo(renamed), "新的");
    // The typed text moved on with the document; the file it was first opened from keeps its own
    // memo.
    EXPECT_EQ(readMemo(second), "第二个\r\n备忘");
}

// What was typed and not saved is written to the memo's file however the window or the
// document goes, not only by the Save button.
TEST_F(MemoTest, TypedMemoIsKeptWhenItsWindowOrDocumentGoes) {
    const std::string other = tempPath("other.kuv");
    ASSERT_TRUE(saveDocumentFile(session.document(), other).ok());
    struct Case {
        const char* how;
        std::function<void()> go;
    };
    // The cases run in this order on one main window, and the one that closes that window comes
    // last. Each action gets no help from the Save button.
    const Case cases[] = {
        {"title bar", [this] { memo->window()->close(); }},
        {"language switch", [this] { presentation.setEnglish(!presentation.isEnglish()); }},
        {"another document", [&] { ASSERT_TRUE(window->documentCommands().openPath(other)); }},
        {"random example", [this] { window->menuAction(MenuCommand::Example)->trigger(); }},
        {"program ends", [this] {
             // The answer is queued beforehand because the question is asked inside close.
             dialogs.answers = {MessageAnswer::Ok};
             window->close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string path = tempPath("memo.kuv");
        // Cases before this one may have switched to another document, so each round ties the
        // current one to memo.kuv again.
        ASSERT_TRUE(session.save(path, false, clock.now()).ok());
        // The old text must be in the file before the window opens and loads it; typing over it
        // then makes a real change.
        ASSERT_TRUE(writeMemo(path, "old").ok());
        MemoWindow* w = openMemo();
        w->memoBox()->selectAll();
        typeLines(w, "new", "memo");
        c.go();
        settle();
        EXPECT_EQ(readMemo(path), "new\r\nmemo");
        // The text belongs to the document being left, so it must not land in the one just opened.
        EXPECT_EQ(readMemo(other), "");
        dialogs.asked.clear();
        // A case may leave the window open. Closing it makes the next round open a window that
        // reads the file again.
        if (memo->window()) closeMemo();
    }
}

// A memo that cannot be written keeps its window open with the text in it.
TEST_F(MemoTest, TypedMemoThatCannotBeWrittenStaysInItsWindow) {
    markSaved();
    const std::string path = session.documentPath();
    MemoWindow* w = openMemo();
    // Typed while the file is still readable; the file is replaced by a folder afterwards, so it
    // is the write on closing that fails.
    typeLines(w, "typed", "memo");
    ASSERT_TRUE(QFile::remove(q(path)));
    ASSERT_TRUE(QDir().mkdir(q(path)));
    dialogs.asked.clear();
    w->close();
    settle();
    ASSERT_EQ(memo->window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->memoBox()->toPlainText(), "typed\nmemo");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
}

// The main window's own memo command.
TEST_F(MemoTest, EditMenuOfTheMainWindowOpensOneMemoWindow) {
    // This action belongs to the main window's controller. The fixture's own controller stays
    // unopened, so the one window counted below can come only from the main window, even after two
    // triggers.
    QAction* item = window->menuAction(MenuCommand::Memo);
    item->trigger();
    item->trigger();
    settle();
    const auto windows = window->findChildren<MemoWindow*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(windows[0]->fileLabel()->text(), "文件 - 无");
}

}  // namespace
}  // namespace kuv

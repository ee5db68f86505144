/*
 * Checks that the list of recent documents stays the same in the File menu, the start dialog and
 * the settings. Saving or opening a document puts its path first; the menu and the dialog build
 * their captions from that list when they are shown. The helpers therefore make the menu or dialog
 * refresh before reading it, and the tests compare the result with the paths read back from the
 * settings. Two folders, one of them the start dialog's own, separate files shown by name alone
 * from those shown with their folder.
 */
#include "gui/io/recent_documents_controller.h"

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <filesystem>

#include "core/io/recent_documents.h"
#include "gui/io/document_commands.h"
#include "gui/window/start_dialog.h"
#include "gui/window/start_dialog_controller.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

class RecentDocumentsTest : public testing::MainWindowFixture {
protected:
    // The base set-up comes first, since the window used below belongs to the fixture.
    void SetUp() override {
        MainWindowFixture::SetUp();
        std::filesystem::create_directory(tempPath("docs"));
        std::filesystem::create_directory(tempPath("elsewhere"));
        window->startDialog().setFolder(tempPath("docs"));
    }

    // Saves the document under `name` in the test's folder.
    std::string saveAs(const char* name) {
        const std::string path = tempPath(name);
        dialogs.files = {path};
        EXPECT_TRUE(window->documentCommands().saveAs());
        // Forgets what saving asked, so that a test's later count covers its own questions alone.
        dialogs.asked.clear();
        return path;
    }
    // File › Recent documents as it shows: the captions above the separator, and the actions.
    QStringList menuCaptions() {
        QMenu* menu = window->menu(MenuCommand::RecentMenu);
        // The menu is never really opened here; the signal stands in for that and brings the
        // entries up to date.
        emit menu->aboutToShow();
        QStringList captions;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) break;
            captions << action->text();
        }
        return captions;
    }
    // The index counts from the top of the menu, newest document first. The call refreshes the
    // menu too, so a file deleted beforehand has no entry left to return.
    QAction* menuEntry(int index) {
        QMenu* menu = window->menu(MenuCommand::RecentMenu);
        emit menu->aboutToShow();
        return menu->actions().at(index);
    }
    // New brings up the start dialog, which stays open afterwards for a test to work with.
    QStringList listed() {
        window->menuAction(MenuCommand::New)->trigger();
        QListWidget* list = window->startDialog().dialog()->fileList();
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }
    // Takes the expected text from the program's own caption function, so the tests check which
    // path is shown and not how a folder is abbreviated.
    static QString caption(const std::string& name, const std::string& folder) {
        const std::string home = QDir::homePath().toStdString();
        return QString::fromStdString(recentDocumentCaption(folder + "/" + name, home));
    }
};

TEST_F(RecentDocumentsTest, OpenedAndSavedDocumentsComeFirstInTheFileMenuAndOpenFromThere) {
    QAction* clear = window->menuAction(MenuCommand::ClearRecent);
    EXPECT_EQ(menuCaptions(), QStringList{QStringLiteral("（无最近的文档）")});
    EXPECT_FALSE(menuEntry(0)->isEnabled());
    EXPECT_FALSE(clear->isEnabled());

    // The two files differ in this importance, 4 in the first and 5 in the second, which later
    // tells which one was opened.
    typeInto(7, 18, "4");
    const std::string first = saveAs("elsewhere/first.kuv");
    typeInto(7, 18, "5");
    const std::string second = saveAs("docs/second&more.kuv");
    // The ampersand in the file name is doubled because a single one would mark a shortcut letter,
    // as it does before the number.
    EXPECT_EQ(menuCaptions(),
              (QStringList{"&1. " + caption("second&&more.kuv", tempPath("docs")),
                           "&2. " + caption("first.kuv", tempPath("elsewhere"))}));
    EXPECT_EQ(menuEntry(1)->toolTip(), QString::fromStdString(first));
    EXPECT_TRUE(clear->isEnabled());

    // Opening from the menu asks about unsaved changes first, then puts the file first.
    typeInto(7, 18, "6");
    dialogs.answers = {MessageAnswer::No};
    menuEntry(1)->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "是否保存修改？");
    EXPECT_EQ(session.documentPath(), first);
    // 4.0 is the first file's value; the unsaved 6 was dropped by the answer No.
    EXPECT_EQ(grid().text(7, 18), "4.0");
    EXPECT_TRUE(menuCaptions().at(0).endsWith(caption("first.kuv", tempPath("elsewhere"))));

    // A file that is gone leaves the list when the menu shows; the list lives in the settings.
    std::filesystem::remove(second);
    EXPECT_EQ(menuCaptions().size(), 1);
    // Reading the captions just before is what removed the missing path, so this check has to
    // follow it.
    EXPECT_EQ(RecentDocuments::read(settings).paths(), std::vector<std::string>{first});

    presentation.setEnglish(true);
    clear->trigger();
    EXPECT_EQ(menuCaptions(), QStringList{QStringLiteral("(no recent documents)")});
    EXPECT_TRUE(RecentDocuments::read(settings).paths().empty());
}

TEST_F(RecentDocumentsTest, AFileRemovedAfterTheMenuShowedIsReportedAndDropped) {
    const std::string path = saveAs("elsewhere/gone.kuv");
    session.clearLastSave();
    // The entry is fetched while the file still exists; another refresh after the deletion would
    // drop it from the menu.
    QAction* entry = menuEntry(0);
    std::filesystem::remove(path);
    entry->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_NE(dialogs.asked[0].text.find("gone.kuv"), std::string::npos) << dialogs.asked[0].text;
    EXPECT_TRUE(RecentDocuments::read(settings).paths().empty());
}

TEST_F(RecentDocumentsTest, TheStartDialogListsRecentDocumentsAboveTheFoldersFiles) {
    // An empty file is enough to be listed from the folder, and it never becomes a recent document
    // because it is neither opened nor saved.
    QFile(QString::fromStdString(tempPath("docs/a.kuv"))).open(QIODevice::WriteOnly);
    const std::string other = saveAs("elsewhere/other.kuv");
    saveAs("docs/b.kuv");
    // b.kuv once, as a recent document; the folder's own by name, another folder's with it.
    EXPECT_EQ(listed(), (QStringList{"b.kuv", caption("other.kuv", tempPath("elsewhere")),
                                     "a.kuv"}));

    StartDialog& dialog = *window->startDialog().dialog();
    QListWidget* list = dialog.fileList();
    list->setCurrentRow(1);
    EXPECT_EQ(dialog.selectedPath(), other);
    // A file outside the dialog's folder has a full path but no name within the folder. It can be
    // opened from here, but not deleted or renamed.
    EXPECT_EQ(dialog.selectedFile(), "");
    emit list->customContextMenuRequested(QPoint(5, 5));
    ASSERT_TRUE(dialog.fileMenu()->isVisible());
    EXPECT_TRUE(dialog.openFileAction()->isEnabled());
    EXPECT_FALSE(dialog.deleteFileAction()->isEnabled());
    EXPECT_FALSE(dialog.renameFileAction()->isEnabled());
    dialog.fileMenu()->hide();

    // Renamed in the dialog, a recent document keeps its place under the new name.
    list->setCurrentRow(0);
    emit list->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(dialog.renameFileAction()->isEnabled());
    dialog.fileMenu()->hide();
    // The name is typed without an extension; the renamed file ends in .kuv all the same.
    dialogs.typed = {"c"};
    dialog.renameFileAction()->trigger();
    EXPECT_EQ(RecentDocuments::read(settings).paths(),
              (std::vector<std::string>{tempPath("docs/c.kuv"), other}));

    EXPECT_EQ(listed(), (QStringList{"c.kuv", caption("other.kuv", tempPath("elsewhere")),
                                     "a.kuv"}));
    list->setFocus();
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(session.documentPath(), other);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace kuv

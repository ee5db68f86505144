/*
 * Checks how document names are built and how files in one documents folder are listed, renamed
 * and deleted, using real files in a temporary folder. The first tests are pure name and path
 * rules. The fixture tests start from a folder holding a.kuv, make one or more calls, then look at
 * both the returned status and the disk. The disk check matters because a refused rename or delete
 * must leave the document's bytes, its neighbours and the parent folder as they were.
 */
#include "core/io/document_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/io/file_access.h"
#include "io_test_support.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

// A program folder holding a documents folder, so that a name escaping the documents folder
// would land in the program folder where the test can see it.
class DocumentFolderTest : public ::testing::Test {
protected:
    // The folder must exist before a.kuv is written into it. Every fixture test therefore starts
    // with exactly one document, whose text "document a" identifies it after a rename.
    void SetUp() override {
        fs::create_directory(docs);
        writeBytes(file("a.kuv"), "document a");
    }
    std::string file(const std::string& name) const { return (docs / name).string(); }

    // Declared before docs because members are initialised in declaration order and docs takes its
    // path from this one.
    TempFolder outer;
    fs::path docs = outer.path() / "docs";
};

TEST(DocumentFolder, SuffixTestIsExactAndCaseSensitive) {
    // The name is kept only if it ends in exactly ".kuv". "b.KUV" becomes "b.KUV.kuv", and "x.kuv
    // " with its trailing space gets a second suffix because the space is the last character. A
    // bare ".kuv" already ends correctly and stays.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"b", "b.kuv"},     {"a.kuv", "a.kuv"}, {"b.KUV", "b.KUV.kuv"},   {"bkuv", "bkuv.kuv"},
        {"kuv", "kuv.kuv"}, {".kuv", ".kuv"},   {"报告.kuv", "报告.kuv"}, {"x.kuv ", "x.kuv .kuv"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(withDocumentSuffix(typed), expected);
}

TEST(DocumentFolder, SaveDialogNameWithoutExtensionGetsTheDocumentExtension) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/u/exit1", "/home/u/exit1.kuv"},
        {"/home/u/house.kuv", "/home/u/house.kuv"},
        {"/home/u/house.KUV", "/home/u/house.KUV"},
        {"/home/u/notes.txt", "/home/u/notes.txt"},   // an extension the user chose
        {"/home/u/v1.2/house", "/home/u/v1.2/house.kuv"},  // a dot in a folder counts for nothing
        {"/home/u/.house", "/home/u/.house"},  // any dot: taken as typed, as the dialog does
        {"/home/u/house.", "/home/u/house."},
        {"报告", "报告.kuv"},
    };
    // This rule is looser than withDocumentSuffix: "house.KUV" stays as typed here, while that
    // function would append ".kuv". Only the last path component is looked at.
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(withDefaultDocumentExtension(typed), expected);
    }
}

// Installed under ~/.local, the program's writable bin folder must not fill with the user's
// documents: only a portable copy, whose folder holds config.ini, keeps them beside itself.
TEST(DocumentFolder, ProgramFolderOfAPortableCopyElseTheUsersFolder) {
    TempFolder program;
    // The folder exists but holds no config.ini yet, so the user's folder is chosen.
    EXPECT_EQ(documentsFolder(program.path().string(), "/home/li/Documents"),
              "/home/li/Documents");
    // A program folder that does not exist falls back the same way instead of failing.
    const std::string missing = (program.path() / "gone").string();
    EXPECT_EQ(documentsFolder(missing, "/home/li/Documents"), "/home/li/Documents");
    // An empty file is enough: the presence of config.ini decides, not its content.
    writeBytes(program.file("config.ini"), "");
    EXPECT_EQ(documentsFolder(program.path().string(), "/home/li/Documents"),
              program.path().string());
}

TEST_F(DocumentFolderTest, ListsRegularFilesEndingInKuvInAnyCaseAlphabetically) {
    // "bkuv" has no dot and is still listed, so the match is on the last letters alone.
    // "a.kuv.bak" holds the suffix in the middle and is left out.
    for (const char* name : {"c.KUV", "b.kuv", "B.kuv", "notes.txt", "bkuv", "a.kuv.bak", "Z.Kuv"})
        writeBytes(file(name), "x");
    // Both of these names end in .kuv. The folder is not a regular file, and the link is judged as
    // a link although it points to one.
    fs::create_directory(docs / "folder.kuv");
    fs::create_symlink(file("b.kuv"), docs / "link.kuv");
    // Order ignores case: plain byte order would put "B.kuv" and "Z.Kuv" before "a.kuv". Names
    // that differ only in case still have a fixed order, "B.kuv" before "b.kuv". "b.kuv" comes
    // before "bkuv" because a dot sorts below k.
    EXPECT_EQ(listDocumentFiles(docs.string()),
              (std::vector<std::string>{"a.kuv", "B.kuv", "b.kuv", "bkuv", "c.KUV", "Z.Kuv"}));
    // A missing folder gives an empty list, the same answer as a folder without documents.
    EXPECT_TRUE(listDocumentFiles((docs / "missing").string()).empty());
}

TEST_F(DocumentFolderTest, RenameCases) {
    writeBytes(file("other.kuv"), "document other");
    struct Case {
        const char* typed;
        RenameStatus status;
        const char* result;  // the file that holds a's bytes afterwards
    };
    // The rows share one folder and run in order. The row that succeeds has to be last, since
    // after it a.kuv no longer exists for another row to rename. "other" is refused because the
    // suffix is added before the check, giving the taken name other.kuv.
    const std::vector<Case> cases = {
        {"a.kuv", RenameStatus::Unchanged, "a.kuv"},  {"other", RenameStatus::Exists, "a.kuv"},
        {"other.kuv", RenameStatus::Exists, "a.kuv"}, {"../x", RenameStatus::InvalidName, "a.kuv"},
        {"x/y", RenameStatus::InvalidName, "a.kuv"},  {"..\\x", RenameStatus::InvalidName, "a.kuv"},
        {"..", RenameStatus::InvalidName, "a.kuv"},   {".", RenameStatus::InvalidName, "a.kuv"},
        {"", RenameStatus::InvalidName, "a.kuv"},     {"b", RenameStatus::Renamed, "b.kuv"},
    };
    for (const Case& c : cases) {
        const RenameResult result = renameDocumentFile(docs.string(), "a.kuv", c.typed);
        EXPECT_EQ(result.status, c.status) << c.typed;
        EXPECT_EQ(readBytes(file(c.result)), "document a") << c.typed;
        // A refused rename onto a taken name must not have touched the file already there.
        EXPECT_EQ(readBytes(file("other.kuv")), "document other") << c.typed;
    }
    // Nothing escaped the folder, and the refused names left nothing behind.
    EXPECT_FALSE(fs::exists(outer.path() / "x.kuv"));
    EXPECT_FALSE(fs::exists(outer.path() / "x"));
    // The listing also proves that a.kuv is gone, so the rename moved the file and did not copy
    // it.
    EXPECT_EQ(listDocumentFiles(docs.string()), (std::vector<std::string>{"b.kuv", "other.kuv"}));
}

TEST_F(DocumentFolderTest, RenameKeepsAnUppercaseSuffixAndAddsTheRealOne) {
    const RenameResult result = renameDocumentFile(docs.string(), "a.kuv", "b.KUV");
    EXPECT_EQ(result.status, RenameStatus::Renamed);
    // The result carries the final name, which differs from what was typed, so a caller must go on
    // with this one.
    EXPECT_EQ(result.name, "b.KUV.kuv");
    EXPECT_EQ(readBytes(file("b.KUV.kuv")), "document a");
}

TEST_F(DocumentFolderTest, RenameNeverReplacesAFolderOrLinkOfThatName) {
    fs::create_directory(docs / "dir.kuv");
    // The link dangles: its target is never created. A check that follows links would find nothing
    // there and take the name as free.
    fs::create_symlink(outer.path() / "outside", docs / "link.kuv");
    EXPECT_EQ(renameDocumentFile(docs.string(), "a.kuv", "dir").status, RenameStatus::Exists);
    EXPECT_EQ(renameDocumentFile(docs.string(), "a.kuv", "link").status, RenameStatus::Exists);
    EXPECT_EQ(readBytes(file("a.kuv")), "document a");
    // Shows that nothing was written through the link to its target.
    EXPECT_FALSE(fs::exists(outer.path() / "outside"));
}

TEST_F(DocumentFolderTest, RenameOfAMissingFileFailsWithTheReason) {
    const RenameResult result = renameDocumentFile(docs.string(), "gone.kuv", "b");
    EXPECT_EQ(result.status, RenameStatus::Failed);
    // The system's error number comes back in the result, and systemErrorText turns it into the
    // message for the user; false selects the Chinese text.
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_EQ(systemErrorText(result.error, false), "文件或文件夹不存在");
    EXPECT_FALSE(fs::exists(docs / "b.kuv"));
}

TEST_F(DocumentFolderTest, DeleteRemovesOnlyARegularFileInTheFolder) {
    // A real document one level above the folder, reached below both by a "../" name and through a
    // link.
    writeBytes((outer.path() / "outside.kuv").string(), "keep");
    fs::create_directory(docs / "dir.kuv");
    fs::create_symlink(outer.path() / "outside.kuv", docs / "link.kuv");
    struct Case {
        const char* name;
        DeleteStatus status;
    };
    // A name with a path in it is refused as a name, before its target matters: "../outside.kuv"
    // exists and is a regular file. A plain name that is absent, "gone.kuv", is valid and fails
    // only at the deletion.
    const std::vector<Case> cases = {
        {"dir.kuv", DeleteStatus::NotAFile},
        {"link.kuv", DeleteStatus::NotAFile},
        {"../outside.kuv", DeleteStatus::InvalidName},
        {"..", DeleteStatus::InvalidName},
        {"", DeleteStatus::InvalidName},
        {"gone.kuv", DeleteStatus::Failed},
        {"a.kuv", DeleteStatus::Deleted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deleteDocumentFile(docs.string(), c.name).status, c.status) << c.name;
    EXPECT_FALSE(fs::exists(docs / "a.kuv"));
    EXPECT_TRUE(fs::is_directory(docs / "dir.kuv"));
    // is_symlink looks at the link itself, so this proves the link survived, and the next check
    // proves its target did.
    EXPECT_TRUE(fs::is_symlink(docs / "link.kuv"));
    EXPECT_EQ(readBytes((outer.path() / "outside.kuv").string()), "keep");
}

}  // namespace
}  // namespace kuv

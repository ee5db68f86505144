#include "core/io/document_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io_test_support.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

// A program folder holding a documents folder, so that a name escaping the documents folder
// would land in the program folder where the test can see it.
class DocumentFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(docs);
        writeBytes(file("a.kuv"), "document a");
    }
    std::string file(const std::string& name) const { return (docs / name).string(); }

    TempFolder outer;
    fs::path docs = outer.path() / "docs";
};

TEST(DocumentFolder, SuffixTestIsExactAndCaseSensitive) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"b", "b.kuv"},     {"a.kuv", "a.kuv"}, {"b.KUV", "b.KUV.kuv"},   {"bkuv", "bkuv.kuv"},
        {"kuv", "kuv.kuv"}, {".kuv", ".kuv"},   {"报告.kuv", "报告.kuv"}, {"x.kuv ", "x.kuv .kuv"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(withDocumentSuffix(typed), expected);
}

TEST(DocumentFolder, ProgramFolderWhenWritableElseUserDocuments) {
    TempFolder program;
    EXPECT_EQ(documentsFolder(program.path().string(), "/home/li/Documents"),
              program.path().string());
    const std::string missing = (program.path() / "gone").string();
    EXPECT_EQ(documentsFolder(missing, "/home/li/Documents"), "/home/li/Documents");
    if (::geteuid() != 0) {  // root writes everywhere
        fs::permissions(program.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(documentsFolder(program.path().string(), "/home/li/Documents"),
                  "/home/li/Documents");
    }
}

TEST_F(DocumentFolderTest, ListsRegularFilesEndingInKuvInAnyCaseAlphabetically) {
    for (const char* name : {"c.KUV", "b.kuv", "B.kuv", "notes.txt", "bkuv", "a.kuv.bak", "Z.Kuv"})
        writeBytes(file(name), "x");
    fs::create_directory(docs / "folder.kuv");
    fs::create_symlink(file("b.kuv"), docs / "link.kuv");
    EXPECT_EQ(listDocumentFiles(docs.string()),
              (std::vector<std::string>{"a.kuv", "B.kuv", "b.kuv", "bkuv", "c.KUV", "Z.Kuv"}));
    EXPECT_TRUE(listDocumentFiles((docs / "missing").string()).empty());
}

TEST_F(DocumentFolderTest, RenameCases) {
    writeBytes(file("other.kuv"), "document other");
    struct Case {
        const char* typed;
        RenameStatus status;
        const char* result;  // the file that holds a's bytes afterwards
    };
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
        EXPECT_EQ(readBytes(file("other.kuv")), "document other") << c.typed;
    }
    // Nothing escaped the folder, and the refused names left nothing behind.
    EXPECT_FALSE(fs::exists(outer.path() / "x.kuv"));
    EXPECT_FALSE(fs::exists(outer.path() / "x"));
    EXPECT_EQ(listDocumentFiles(docs.string()), (std::vector<std::string>{"b.kuv", "other.kuv"}));
}

TEST_F(DocumentFolderTest, RenameKeepsAnUppercaseSuffixAndAddsTheRealOne) {
    const RenameResult result = renameDocumentFile(docs.string(), "a.kuv", "b.KUV");
    EXPECT_EQ(result.status, RenameStatus::Renamed);
    EXPECT_EQ(result.name, "b.KUV.kuv");
    EXPECT_EQ(readBytes(file("b.KUV.kuv")), "document a");
}

TEST_F(DocumentFolderTest, RenameNeverReplacesAFolderOrLinkOfThatName) {
    fs::create_directory(docs / "dir.kuv");
    fs::create_symlink(outer.path() / "outside", docs / "link.kuv");
    EXPECT_EQ(renameDocumentFile(docs.string(), "a.kuv", "dir").status, RenameStatus::Exists);
    EXPECT_EQ(renameDocumentFile(docs.string(), "a.kuv", "link").status, RenameStatus::Exists);
    EXPECT_EQ(readBytes(file("a.kuv")), "document a");
    EXPECT_FALSE(fs::exists(outer.path() / "outside"));
}

TEST_F(DocumentFolderTest, RenameOfAMissingFileFailsWithTheReason) {
    const RenameResult result = renameDocumentFile(docs.string(), "gone.kuv", "b");
    EXPECT_EQ(result.status, RenameStatus::Failed);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_FALSE(fs::exists(docs / "b.kuv"));
}

TEST_F(DocumentFolderTest, DeleteRemovesOnlyARegularFileInTheFolder) {
    writeBytes((outer.path() / "outside.kuv").string(), "keep");
    fs::create_directory(docs / "dir.kuv");
    fs::create_symlink(outer.path() / "outside.kuv", docs / "link.kuv");
    struct Case {
        const char* name;
        DeleteStatus status;
    };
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
    EXPECT_TRUE(fs::is_symlink(docs / "link.kuv"));
    EXPECT_EQ(readBytes((outer.path() / "outside.kuv").string()), "keep");
}

}  // namespace
}  // namespace kuv

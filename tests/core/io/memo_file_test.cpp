/*
 * Checks how a memo lives inside a document file: as the Content key of a [Memo] section, with
 * each line break spelled #hhf so that the value stays on one line. The cases put bytes on disk or
 * call writeMemo, then compare what readMemo gives or what the file holds. Document saves go into
 * the same file, so neither writer may drop what the other wrote.
 */
#include "core/io/memo_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/io/document_file.h"
#include "core/base/text_codec.h"
#include "io_test_support.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

TEST(MemoFile, TwoLinesAreOneValueWithHhfAndComeBackAsTwoLines) {
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    ASSERT_TRUE(writeMemo(path, "第一行\r\nline 2").ok());
    // The file is GB18030, so its bytes are decoded before they meet the UTF-8 literal.
    EXPECT_EQ(gb18030ToUtf8(readBytes(path)), "[Memo]\r\nContent=第一行#hhfline 2\r\n");
    EXPECT_EQ(readMemo(path), "第一行\r\nline 2");
}

TEST(MemoFile, ReadsEmptyWithoutAMemo) {
    const TempFolder folder;
    // The right key under the wrong section, then the right section with the wrong key: neither
    // may pass for a memo.
    writeBytes(folder.file("other.kuv"), "[Title]\r\nContent=x\r\n[Memo]\r\nTitle=y\r\n");
    writeBytes(folder.file("empty-memo.kuv"), "[Memo]\r\nContent=\r\n");
    // A missing file, a file without a memo and an empty memo all read as "", so the result alone
    // does not tell them apart.
    for (const char* name : {"missing.kuv", "other.kuv", "empty-memo.kuv"})
        EXPECT_EQ(readMemo(folder.file(name)), "") << name;
    fs::create_directory(folder.path() / "a folder");
    EXPECT_EQ(readMemo(folder.file("a folder")), "");
}

TEST(MemoFile, ReadsAsTheDocumentReaderDoes) {
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    // GB18030 on disk, names matched without case, blanks around the value dropped.
    writeBytes(path,
               utf8ToGb18030("[memo]\r\ncontent =  备忘#hhf#hhf第三行 \r\nContent=second\r\n"));
    // Two #hhf in a row leave an empty line between the texts, and the first of two Content keys
    // wins.
    EXPECT_EQ(readMemo(path), "备忘\r\n\r\n第三行");
}

TEST(MemoFile, WritingChangesOnlyTheMemoLine) {
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    const std::string before =
        "; 手写的注释\r\n"
        "[Kuvalan(KUV)]\r\n"
        "C1=客户需求 1\r\n"
        "\r\n"
        "[Memo]\r\n"
        "Other=不动\r\n"
        "Content=旧的#hhf备忘\r\n"
        "\r\n"
        "[Title]\r\n"
        "Content=说明\r\n";
    std::string after = before;
    // The expected text differs from the original by this one replacement, so a lost comment, a
    // moved key or a changed Content under [Title] fails the comparison.
    after.replace(after.find("旧的#hhf备忘"), std::string("旧的#hhf备忘").size(), "新#hhf的");
    writeBytes(path, utf8ToGb18030(before));

    ASSERT_TRUE(writeMemo(path, "新\r\n的").ok());
    EXPECT_TRUE(readBytes(path) == utf8ToGb18030(after));

    // A file without a memo gains the section at its end and keeps the rest as it was.
    const std::string other = folder.file("other.kuv");
    writeBytes(other, utf8ToGb18030("[Title]\r\nContent=说明\r\n"));
    ASSERT_TRUE(writeMemo(other, "备忘").ok());
    EXPECT_TRUE(readBytes(other) ==
                utf8ToGb18030("[Title]\r\nContent=说明\r\n[Memo]\r\nContent=备忘\r\n"));
}

TEST(MemoFile, DocumentSavesIntoTheSameFileKeepTheMemo) {
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    ASSERT_TRUE(saveDocumentFile(filledDocument({15, 20, 0}), path).ok());
    ASSERT_TRUE(writeMemo(path, "第一行\r\n第二行").ok());
    // Another shape than the first save, so the document part of the file really changes around
    // the memo.
    const HouseDocument saved = filledDocument({5, 5, 1});
    ASSERT_TRUE(saveDocumentFile(saved, path).ok());

    EXPECT_EQ(readMemo(path), "第一行\r\n第二行");
    // Starts in the first shape, so that 5, 5, 1 can only come from the file.
    HouseDocument loaded = laidOut({15, 20, 0});
    ASSERT_TRUE(loadDocumentFile(loaded, path, ScreenMetrics{}, testContext()).ok());
    expectSameDocument(saved, loaded);
}

TEST(MemoFile, FailedWriteReportsWhyAndLeavesTheFilesAlone) {
    const TempFolder folder;
    fs::create_directory(folder.path() / "a folder");
    writeBytes(folder.file("a folder/inside"), "x");
    struct Case {
        const char* name;
        std::string path;
        FileStatus status;
    };
    const std::vector<Case> cases = {
        {"folder does not exist", folder.file("missing/house.kuv"), FileStatus::CannotWrite},
        // What cannot be read is not replaced: its other keys would be lost.
        {"target is a folder", folder.file("a folder"), FileStatus::CannotRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileResult result = writeMemo(c.path, "备忘");
        EXPECT_EQ(result.status, c.status);
        EXPECT_FALSE(result.reason.empty());
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "a folder"));
    EXPECT_EQ(readBytes(folder.file("a folder/inside")), "x");
    // The missing parent folder is not created on the way to the failure either.
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

}  // namespace
}  // namespace kuv

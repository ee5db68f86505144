/*
 * Drives saving and loading of a house document into failures: bad targets, a write stopped half
 * way, missing permissions, pipes, oversized files, shapes out of range and garbage bytes. The
 * tests share a pattern: set up a document or an old file, cause the failure, then check the
 * status and that what was there before is unchanged. Save tests look at the old file and its
 * folder, load tests compare the document with a copy taken before the call. The process limit and
 * the folder permissions that two tests change are put back before the old bytes are compared.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/io/document_file.h"
#include "core/io/file_access.h"
#include "core/presentation/texts.h"
#include "io_test_support.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

// Files in the folder apart from the named one: a failed save must not leave its temporary file.
std::vector<std::string> strayFiles(const TempFolder& folder, const std::string& keep) {
    std::vector<std::string> stray;
    // The iterator does not descend into subfolders, so a file inside a kept folder is not listed
    // as stray.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename() != keep) stray.push_back(entry.path().filename().string());
    return stray;
}

// ---- saving fails without harm

TEST(DocumentFileFaults, FailedSaveReportsWhyAndLeavesTheOldFileAlone) {
    const TempFolder folder;
    const HouseDocument doc = filledDocument({15, 20, 0});
    struct Case {
        const char* name;
        std::string path;
        FileStatus status;
    };
    fs::create_directory(folder.path() / "a folder");
    // With a file inside, the checks after the loop can tell an untouched folder from one that was
    // removed and made again.
    writeBytes(folder.file("a folder/inside"), "x");
    // The two statuses differ because a save reads an existing target first. A missing folder has
    // nothing to read and fails at the write, while a folder as target already fails at the read.
    const std::vector<Case> cases = {
        {"folder does not exist", folder.file("missing/house.kuv"), FileStatus::CannotWrite},
        {"target is a folder", folder.file("a folder"), FileStatus::CannotRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileResult result = saveDocumentFile(doc, c.path);
        EXPECT_EQ(result.status, c.status);
        EXPECT_FALSE(result.reason.empty());
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "a folder"));
    EXPECT_EQ(readBytes(folder.file("a folder/inside")), "x");
    EXPECT_EQ(strayFiles(folder, "a folder"), std::vector<std::string>{});
}

TEST(DocumentFileFaults, WriteCutShortKeepsTheOldFileByteForByte) {
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    ASSERT_TRUE(saveDocumentFile(filledDocument({3, 3, 1}), path).ok());
    const std::string old = readBytes(path);

    // A file size limit below the new document makes the write fail half way, like a full disk,
    // and works for root as well.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the size limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, write returns an error instead, which the save can report.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The limit counts bytes per file: the old document still fits, the 15 by 20 one does not.
    // Only the soft limit is lowered, because a process without privileges could not raise a
    // lowered hard limit again.
    small.rlim_cur = old.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult result = saveDocumentFile(filledDocument({15, 20, 0}), path);
    // Limit and handler go back before the checks, so that whatever the test program writes next
    // is not cut short as well.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result.status, FileStatus::CannotWrite);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_TRUE(readBytes(path) == old);
    EXPECT_EQ(strayFiles(folder, "house.kuv"), std::vector<std::string>{});
}

TEST(DocumentFileFaults, ReadOnlyFolderOrFileIsNotWritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes regardless of permissions";
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    ASSERT_TRUE(saveDocumentFile(filledDocument({3, 3, 0}), path).ok());
    const std::string old = readBytes(path);
    const HouseDocument other = filledDocument({4, 4, 1});

    // Renaming a new file over an old one needs write permission on the folder, not on the file.
    // The folder is still writable here, so the save has to respect the read-only file by itself.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(saveDocumentFile(other, path).status, FileStatus::CannotWrite);
    // The file becomes writable again, which leaves the folder as the sole reason for the second
    // refusal.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
    EXPECT_EQ(saveDocumentFile(other, path).status, FileStatus::CannotWrite);
    // Entries cannot be removed from a folder without write permission, so it has to come back
    // before the folder can be cleaned up.
    chmod(folder.path().c_str(), 0755);
    EXPECT_TRUE(readBytes(path) == old);
}

TEST(DocumentFileFaults, SaveKeepsPermissionsAndSymbolicLinks) {
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    // The document writes a Content key too, but in other sections. The Memo value survives only
    // if keys are told apart by section as well as by name.
    writeBytes(path, "[Memo]\r\nContent=x\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    // The link target is relative and resolves from the folder of the link, so it names the
    // house.kuv beside it.
    ASSERT_EQ(symlink("house.kuv", folder.file("link.kuv").c_str()), 0);

    ASSERT_TRUE(saveDocumentFile(filledDocument({3, 3, 0}), folder.file("link.kuv")).ok());
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.kuv"));
    // 0640 is read and write for the owner and read for the group. A save that puts a new file in
    // place has to carry these bits over, since a new file gets its mode from the creating call
    // and the umask.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Reading through the real name shows that the new content reached the target of the link.
    EXPECT_EQ(loadIniFile(path).value("KUV6", "Qtyt"), "3");
    EXPECT_EQ(loadIniFile(path).value("Memo", "Content"), "x");
}

// ---- reading what cannot be used

TEST(DocumentFileFaults, MissingOrUnreadableFileIsCannotRead) {
    const TempFolder folder;
    HouseDocument doc = filledDocument({3, 3, 0});
    const HouseDocument before = doc;
    // The first path does not exist, the second exists but is a folder. Both must give the same
    // status and leave the document as it was.
    for (const std::string& path : {folder.file("nothing.kuv"), folder.path().string()}) {
        SCOPED_TRACE(path);
        const FileResult result = loadDocumentFile(doc, path, ScreenMetrics{}, testContext());
        EXPECT_EQ(result.status, FileStatus::CannotRead);
        EXPECT_FALSE(result.reason.empty());
    }
    expectSameDocument(before, doc);
}

TEST(DocumentFileFaults, PipesAndHugeFilesAreRefusedAndNothingChanges) {
    const TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("pipe.kuv").c_str(), 0644), 0);
    writeBytes(folder.file("huge.kuv"), "");
    // Extending an empty file makes 2 << 30 = 2147483648 bytes that read as zeros, without writing
    // them. The shift is done in off_t because the result does not fit a 32-bit int.
    ASSERT_EQ(::truncate(folder.file("huge.kuv").c_str(), off_t{2} << 30), 0);
    struct Case {
        const char* name;
        // A reference, so the text pair named here has to outlive the cases; the constants in
        // texts do.
        const TextPair& refusal;
    };
    std::vector<Case> cases = {
        {"pipe.kuv", texts::notARegularFile},
        {"huge.kuv", texts::fileTooLarge},
    };
    // A device like /dev/null: reads as empty and was replaced by the save. Only root makes one.
    if (::mknod(folder.file("device.kuv").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        cases.push_back({"device.kuv", texts::notARegularFile});
    // The device case joins only if mknod succeeded; otherwise the loop runs with the pipe and the
    // huge file alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(c.name);
        const fs::file_status before = fs::status(path);
        HouseDocument doc = filledDocument({3, 3, 0});
        const HouseDocument unchanged = doc;

        // Opening a pipe for reading normally blocks until something opens it for writing, so a
        // load that opened first and checked the type later could hang.
        const FileResult opened = besidePipe(folder.file("pipe.kuv"), [&] {
            return loadDocumentFile(doc, path, ScreenMetrics{}, testContext());
        });
        EXPECT_EQ(opened.status, FileStatus::CannotRead);
        EXPECT_EQ(fileFailureReason(opened, false), c.refusal.zh);
        expectSameDocument(unchanged, doc);

        // Saving reads the old file first, to keep the keys it does not write.
        const FileResult saved =
            besidePipe(folder.file("pipe.kuv"), [&] { return saveDocumentFile(doc, path); });
        // The status is CannotRead even for a save, because the refusal comes from reading the old
        // file, before anything is written.
        EXPECT_EQ(saved.status, FileStatus::CannotRead);
        EXPECT_EQ(fileFailureReason(saved, true), c.refusal.en);
        // A save that replaced the path would turn the pipe or device into a regular file, which
        // the type would show.
        EXPECT_EQ(fs::status(path).type(), before.type());
        EXPECT_EQ(fs::file_size(folder.file("huge.kuv")), std::uintmax_t{2} << 30);
    }
}

TEST(DocumentFileFaults, FailureReasonIsTheRefusalInTheInterfaceLanguageOrTheSystemsReason) {
    struct Case {
        FileStatus status;
        const char* reason;
        TextPair refusal;
        const char* zh;
        const char* en;
    };
    const TextPair& refusal = texts::notARegularFile;
    // The first row has both a reason and a refusal, and the refusal wins in both languages. With
    // an empty refusal the reason passes through untranslated, and with both empty the result is
    // empty.
    const std::vector<Case> cases = {
        {FileStatus::CannotRead, "not a regular file", refusal, refusal.zh.data(),
         refusal.en.data()},
        {FileStatus::CannotWrite,
         "No space left on device",
         {},
         "No space left on device",
         "No space left on device"},
        {FileStatus::ShapeRefused, "", {}, "", ""},
        {FileStatus::Ok, "", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The result is filled in by hand, so the choice of text is tested without touching a
        // file.
        FileResult result;
        result.status = c.status;
        result.reason = c.reason;
        result.refusal = c.refusal;
        EXPECT_EQ(fileFailureReason(result, false), c.zh);
        EXPECT_EQ(fileFailureReason(result, true), c.en);
    }
}

TEST(DocumentFileFaults, ShapeOutsideTheRangesIsRefusedAndTheDocumentStaysAsItWas) {
    struct Case {
        const char* shapeKeys;
        bool accepted;
        DocumentShape shape;  // after reading, when accepted
    };
    // Shapes are listed as Qtyc, Qtyt, Qtyo, not in the order of the keys in the text. Fractions
    // are cut off before the range check: 15.99 becomes 15 and passes, though it is above 15. Text
    // that is no number, or an empty value, acts like 0 and gives the default. Key names match in
    // either case, with spaces around them ignored.
    const std::vector<Case> cases = {
        {"Qtyc=16", false, {}},
        {"Qtyc=-1", false, {}},
        {"Qtyc=2", false, {}},
        {"Qtyt=2", false, {}},
        {"Qtyt=21", false, {}},
        {"Qtyt=1e300", false, {}},
        {"Qtyo=2", false, {}},
        {"Qtyo=-1", false, {}},
        {"Qtyt=3\r\nQtyc=3\r\nQtyo=1", true, {3, 3, 1}},
        {"Qtyt=0\r\nQtyc=0", true, {15, 20, 0}},  // 0 stands for the default count
        {"Qtyt=abc\r\nQtyc=", true, {15, 20, 0}},
        {"Qtyt=7.9\r\nQtyc=15.99\r\nQtyo=1.5", true, {15, 7, 1}},
        {" qtyT = 4 \r\nQTYC=3", true, {3, 4, 0}},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shapeKeys);
        const std::string text =
            std::string("[KUV6]\r\n") + c.shapeKeys + "\r\n[Kuvalan(KUV)]\r\nC1=x\r\n";
        // This shape equals none of the accepted ones, so a reader that left the shape alone would
        // be noticed.
        HouseDocument doc = filledDocument({4, 5, 1});
        const HouseDocument before = doc;
        EXPECT_EQ(readDocument(doc, IniFile::parse(text), ScreenMetrics{}, testContext()),
                  c.accepted);
        if (c.accepted) {
            EXPECT_EQ(doc.shape, c.shape);
            // C1 lands in row 7, column 0 for each accepted shape, so the first customer row does
            // not move with the counts.
            EXPECT_EQ(doc.grid.text(7, 0), "x");
            continue;
        }
        expectSameDocument(before, doc);
        // The same text goes through a file as well: there the refusal has to arrive as
        // ShapeRefused, not as the CannotRead of a file that is no document.
        writeBytes(folder.file("refused.kuv"), text);
        EXPECT_EQ(loadDocumentFile(doc, folder.file("refused.kuv"), ScreenMetrics{}, testContext())
                      .status,
                  FileStatus::ShapeRefused);
        expectSameDocument(before, doc);
    }
}

TEST(DocumentFileFaults, GarbageAndHugeLinesReadWithoutHarm) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string garbage(256 * 1024, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    const std::string hugeLine(1 << 20, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        bool isDocument;
        DocumentShape shape;
        std::string firstCustomer;
    };
    // What holds none of a document's keys is refused, so that a save cannot replace it; an
    // empty file holds nothing that could be lost and opens as an empty document.
    const std::vector<Case> cases = {
        {"binary garbage", garbage, false, {}, ""},
        {"a megabyte without a line end", hugeLine, false, {}, ""},
        {"a megabyte value",
         "[KUV6]\r\nQtyc=3\r\n[Kuvalan(KUV)]\r\nC1=" + hugeLine + "\r\nC2=y",
         true,
         {3, 20, 0},
         std::string(IniFile::maxValueBytes, 'x')},
        {"keys outside any section", "Qtyc=3\r\nC1=x\r\n", false, {}, ""},
        {"sections of another program", "[Desktop Entry]\nName=x\nExec=y\n", false, {}, ""},
        {"empty file", "", true, {15, 20, 0}, ""},
        {"only line ends and a BOM", "\xEF\xBB\xBF\r\n\r\n", true, {15, 20, 0}, ""},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder.file("odd.kuv"), c.bytes);
        HouseDocument doc = filledDocument({3, 3, 1});
        const HouseDocument before = doc;
        const FileResult result =
            loadDocumentFile(doc, folder.file("odd.kuv"), ScreenMetrics{}, testContext());
        if (!c.isDocument) {
            EXPECT_EQ(result.status, FileStatus::CannotRead);
            // The refusal text is checked too, because CannotRead alone would also fit a file that
            // could not be opened.
            EXPECT_EQ(result.refusal.en, texts::notADocument.en);
            expectSameDocument(before, doc);
            continue;
        }
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(doc.shape, c.shape);
        // None of the accepted files holds Hg or Rh, so 17 and 160 are what reading gives with
        // default screen metrics when both keys are absent.
        EXPECT_EQ(doc.rowHeight, 17);
        EXPECT_EQ(doc.roofHeight, 160);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the very long value.
        EXPECT_TRUE(doc.grid.text(7, 0) == c.firstCustomer);
    }
}

}  // namespace
}  // namespace kuv

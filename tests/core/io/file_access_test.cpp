#include "core/io/file_access.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/presentation/texts.h"
#include "io_test_support.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

// A Unix socket bound at `path`; the descriptor is closed again, the socket file stays.
bool makeSocketFile(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// A character device like /dev/null, made in the test's folder; only root may make one.
bool makeDeviceNode(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

void makeSparseFile(const std::string& path, std::size_t size) {
    writeBytes(path, "");
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

void expectRefusal(const FileFailure& failure, const TextPair& refusal) {
    EXPECT_EQ(failure.refusal.zh, refusal.zh);
    EXPECT_EQ(failure.refusal.en, refusal.en);
    EXPECT_EQ(failure.reason, refusal.en);
}

// ---- reading

TEST(FileAccess, ReadingRefusesWhatIsNoRegularFileWithoutWaitingOnIt) {
    const TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0644), 0);
    ASSERT_TRUE(makeSocketFile(folder.file("socket")));
    fs::create_directory(folder.path() / "folder");
    ASSERT_EQ(::symlink("pipe", folder.file("link to pipe").c_str()), 0);
    struct Case {
        const char* name;
        std::string path;
    };
    const std::vector<Case> cases = {
        {"named pipe", folder.file("pipe")}, {"link to a named pipe", folder.file("link to pipe")},
        {"socket", folder.file("socket")},   {"folder", folder.file("folder")},
        {"character device", "/dev/null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileFailure failure;
        const auto bytes =
            besidePipe(folder.file("pipe"), [&] { return readFileBytes(c.path, &failure); });
        EXPECT_FALSE(bytes);
        expectRefusal(failure, texts::notARegularFile);
    }
}

TEST(FileAccess, ReadingStopsAtTheSizeLimit) {
    const TempFolder folder;
    // Sparse files: no disk is used and no byte beyond the limit is ever read.
    makeSparseFile(folder.file("at the limit"), maxFileBytes);
    makeSparseFile(folder.file("one byte over"), maxFileBytes + 1);
    makeSparseFile(folder.file("two gigabytes"), std::size_t{2} << 30);

    const auto atLimit = readFileBytes(folder.file("at the limit"));
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->size(), maxFileBytes);
    for (const char* name : {"one byte over", "two gigabytes"}) {
        SCOPED_TRACE(name);
        FileFailure failure;
        EXPECT_FALSE(readFileBytes(folder.file(name), &failure));
        expectRefusal(failure, texts::fileTooLarge);
    }
}

TEST(FileAccess, MissingFileGivesTheSystemReasonAndNoRefusal) {
    const TempFolder folder;
    FileFailure failure;
    EXPECT_FALSE(readFileBytes(folder.file("missing"), &failure));
    EXPECT_EQ(failure.reason, std::strerror(ENOENT));
    EXPECT_TRUE(failure.refusal.zh.empty());
}

// ---- writing

TEST(FileAccess, WritingNeverReplacesWhatIsNoRegularFile) {
    const TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0644), 0);
    ASSERT_TRUE(makeSocketFile(folder.file("socket")));
    fs::create_directory(folder.path() / "folder");
    ASSERT_EQ(::symlink("pipe", folder.file("link to pipe").c_str()), 0);
    std::vector<std::string> names = {"pipe", "link to pipe", "socket", "folder"};
    if (makeDeviceNode(folder.file("device"))) names.push_back("device");

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const fs::file_type before = fs::status(folder.path() / name).type();
        FileFailure failure;
        EXPECT_FALSE(writeFileAtomically(folder.file(name), "[KUV6]\r\n", &failure));
        expectRefusal(failure, texts::notARegularFile);
        EXPECT_EQ(fs::status(folder.path() / name).type(), before);
    }
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link to pipe"));
}

TEST(FileAccess, WritingRemovesOnlyStaleTemporaryFilesOfTheSameTarget) {
    const TempFolder folder;
    const std::string target = folder.file("house.kuv");
    writeBytes(target, "old");
    const std::string mark = ".house.kuv.kuvsave-";
    const std::vector<std::string> stale = {
        mark + "AbC123", mark + "x9Y8z7", mark + "QWERTY", mark + "123456",
        mark + "Kil123",  // young, but nobody holds it: its save was killed a moment ago
    };
    // Only names a save of this program makes are ever removed, whatever their age.
    const std::vector<std::string> kept = {
        ".house.kuv.240601",         // the user's own dated copy
        ".house.kuv.Backup",         // ... and backups, named as the user likes
        ".house.kuv.QWERTY",
        ".house.kuv.backup",
        ".house.kuv.AbC123",         // shaped like a temporary name, but without the mark
        mark + "AbC12",              // five characters
        mark + "AbC1234",            // seven
        mark + "AbC-12",             // not a letter or digit
        ".other.kuv.kuvsave-AbC123", // another target
        "house.kuv.kuvsave-AbC123",  // not hidden
        mark + "Dir123",             // a folder
        mark + "Lnk123",             // a symbolic link
        mark + "New123",             // young and held: a save in progress
        mark + "Old123",             // old and held: a save in progress for minutes
    };
    const std::set<std::string> young = {mark + "Kil123", mark + "New123"};
    const std::set<std::string> held = {mark + "New123", mark + "Old123"};
    for (const std::string& name : stale) writeBytes(folder.file(name), "left over");
    for (const std::string& name : kept) {
        if (name == mark + "Dir123")
            fs::create_directory(folder.path() / name);
        else if (name == mark + "Lnk123")
            fs::create_symlink(mark + "AbC123", folder.path() / name);
        else
            writeBytes(folder.file(name), "keep");
    }
    // Two minutes old, apart from the young ones.
    const timespec old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (young.count(entry.path().filename().string())) continue;
        ASSERT_EQ(::utimensat(AT_FDCWD, entry.path().c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
    }
    // A save holds the lock on its temporary file until the rename.
    std::vector<int> locks;
    for (const std::string& name : held) {
        locks.push_back(::open(folder.file(name).c_str(), O_RDWR | O_CLOEXEC));
        ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0) << name;
    }

    const bool written = writeFileAtomically(target, "new", nullptr);
    for (const int fd : locks) ::close(fd);
    ASSERT_TRUE(written);
    EXPECT_EQ(readBytes(target), "new");
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert("house.kuv");
    EXPECT_EQ(left, expected);
}

}  // namespace
}  // namespace kuv

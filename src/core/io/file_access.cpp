#include "core/io/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "core/presentation/texts.h"

namespace kuv {

namespace {

static_assert(maxFileBytes == 12 << 20, "texts::fileTooLarge names the limit");

// Where the file system has no locks, a temporary file younger than this may belong to a save
// still running in another process.
constexpr time_t kStaleSeconds = 60;

void setFailure(FileFailure* failure, int error) {
    if (failure) *failure = {std::strerror(error), {}, error};
}

void setRefusal(FileFailure* failure, const TextPair& refusal) {
    if (failure) *failure = {std::string(refusal.en), refusal};
}

std::nullopt_t failed(FileFailure* failure, int error) {
    setFailure(failure, error);
    return std::nullopt;
}

std::nullopt_t refused(FileFailure* failure, const TextPair& refusal) {
    setRefusal(failure, refusal);
    return std::nullopt;
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Saving through a symbolic link replaces the file it points to, not the link. A link that
// points nowhere or into a loop gives nullopt with errno set: replacing it by a regular file
// would lose the link the user made.
std::optional<std::string> resolvedTarget(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return std::nullopt;
    return std::string(resolved);
}

// The mode a newly created file gets: 0666 less the process's umask. Read from /proc, because
// umask() can only be read by changing it, which would race with other threads.
mode_t newFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            const mode_t mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
            return 0666 & ~mask;
        }
    }
    return 0644;
}

// Makes the rename itself durable; a failure here does not undo a completed save.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Only root can hand a replaced file back to its owner; anyone else's save leaves the file theirs,
// as with any program that replaces a file.
void keepOwner(int fd, const struct stat& old) {
    if (geteuid() != 0 || (old.st_uid == geteuid() && old.st_gid == getegid())) return;
    if (fchown(fd, old.st_uid, old.st_gid) != 0) return;
}

// The mark between the target's name and the six letters and digits mkostemp fills in: only a
// name with it can be a temporary file of a save, so the clean-up never takes a file of the
// user's for one, whatever its name or age (".house.kuv.240601", ".house.kuv.Backup").
constexpr std::string_view kTemporaryMark = ".kuvsave-";
constexpr size_t kRandomLength = 6;

// Whether a folder entry is a temporary file writeFileAtomically made for `name`:
// "." + name + kTemporaryMark + six letters or digits.
bool isTemporaryOf(std::string_view entry, std::string_view name) {
    if (entry.size() != 1 + name.size() + kTemporaryMark.size() + kRandomLength ||
        entry[0] != '.' || entry.substr(1, name.size()) != name ||
        entry.substr(1 + name.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const char c : entry.substr(entry.size() - kRandomLength))
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

int lockFile(int fd, int operation) {
    int rc;
    do rc = ::flock(fd, operation);
    while (rc != 0 && errno == EINTR);
    return rc;
}

enum class Holder { Ended, Running, Unknown };

// Whether the save that made a temporary file still runs: a save holds a lock on its temporary
// file until the rename, and the system drops the lock when the process ends, killed or not.
// When the lock is free, it is kept (in `lockedFd`) until the file is removed, so that a save
// that has just made a file of the name and is about to lock it waits and then sees the file
// gone. Unknown where the file cannot be opened or locked at all.
Holder holderOf(int folderFd, const char* entry, const struct stat& st, int& lockedFd) {
    const int fd =
        openat(folderFd, entry, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Holder::Unknown;
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
        ::close(fd);
        return Holder::Unknown;
    }
    if (lockFile(fd, LOCK_EX | LOCK_NB) == 0) {
        lockedFd = fd;
        return Holder::Ended;
    }
    const bool running = errno == EWOULDBLOCK;
    ::close(fd);
    return running ? Holder::Running : Holder::Unknown;
}

// A save that was killed leaves its temporary file behind; the next save of the same file
// removes it. A file whose save still runs in another process is kept; where that cannot be
// told, only files older than a minute are removed.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const time_t staleBefore = std::time(nullptr) - kStaleSeconds;
    while (const dirent* entry = readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, name)) continue;
        struct stat st {};
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        int lockedFd = -1;
        const Holder holder = holderOf(dirfd(dir), entry->d_name, st, lockedFd);
        if (holder == Holder::Ended || (holder == Holder::Unknown && st.st_mtime < staleBefore))
            unlinkat(dirfd(dir), entry->d_name, 0);
        if (lockedFd >= 0) ::close(lockedFd);
    }
    closedir(dir);
}

// A new temporary file for `name` in `folder`, locked for as long as it stays open (see
// holderOf). Another save's clean-up may remove the file in the moment between its creation and
// the lock; a file so removed is replaced. Without locks on the file system it stays unlocked.
int createTemporary(const std::string& folder, const std::string& name, std::string& temp) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = folder + "/." + name + std::string(kTemporaryMark) + "XXXXXX";
        const int fd = mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        struct stat st {};
        if (lockFile(fd, LOCK_EX) != 0 || (fstat(fd, &st) == 0 && st.st_nlink > 0)) return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

std::string systemErrorText(int error, bool isEnglish) {
    const TextPair* text = nullptr;
    switch (error) {
        case ENOENT: text = &texts::errorNotFound; break;
        case EACCES:
        case EPERM: text = &texts::errorPermission; break;
        case ENOSPC: text = &texts::errorDiskFull; break;
        case EDQUOT: text = &texts::errorQuota; break;
        case EROFS: text = &texts::errorReadOnly; break;
        case EISDIR: text = &texts::errorIsFolder; break;
        case EEXIST: text = &texts::errorExists; break;
        case ENOTDIR: text = &texts::errorNotFolder; break;
        case ENAMETOOLONG: text = &texts::errorNameTooLong; break;
        case ELOOP: text = &texts::errorLinkLoop; break;
        default: break;
    }
    return text ? std::string(text->pick(isEnglish)) : std::string(std::strerror(error));
}

std::string failureReason(const FileFailure& failure, bool isEnglish) {
    if (!failure.refusal.zh.empty()) return std::string(failure.refusal.pick(isEnglish));
    if (failure.error != 0) return systemErrorText(failure.error, isEnglish);
    return failure.reason;
}

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> readFileBytes(const std::string& path, FileFailure* failure) {
    // Checked before opening: opening a pipe waits for a writer, and opening a device may
    // already do something.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return failed(failure, errno);
    if (!S_ISREG(st.st_mode)) return refused(failure, texts::notARegularFile);

    // Non-blocking in case the path became a pipe meanwhile; fstat then refuses it.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.fd() < 0) return failed(failure, errno);
    if (fstat(file.fd(), &st) != 0) return failed(failure, errno);
    if (!S_ISREG(st.st_mode)) return refused(failure, texts::notARegularFile);
    if (static_cast<std::uintmax_t>(st.st_size) > maxFileBytes)
        return refused(failure, texts::fileTooLarge);
    fcntl(file.fd(), F_SETFL, fcntl(file.fd(), F_GETFL) & ~O_NONBLOCK);
    // The size is only a hint: a file that grows while it is read is refused at the limit.
    return readStreamBytes(file.fd(), failure, static_cast<size_t>(st.st_size));
}

std::optional<std::string> readStreamBytes(int fd, FileFailure* failure, size_t expected) {
    std::string bytes;
    bytes.reserve(std::min(expected, maxFileBytes));
    char buffer[65536];
    for (;;) {
        if (bytes.size() > maxFileBytes) return refused(failure, texts::fileTooLarge);
        const size_t wanted = std::min(sizeof buffer, maxFileBytes + 1 - bytes.size());
        const ssize_t n = ::read(fd, buffer, wanted);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(failure, errno);
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

bool isSameFile(const std::string& first, const std::string& second) {
    struct stat a {}, b {};
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool makeFolders(const std::string& folder, FileFailure* failure) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_directory(folder, error)) return true;
    setFailure(failure, error ? error.value() : ENOTDIR);
    return false;
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{static_cast<unsigned long long>(st.st_dev),
                     static_cast<unsigned long long>(st.st_ino),
                     static_cast<unsigned long long>(st.st_size), st.st_mtim.tv_sec,
                     st.st_mtim.tv_nsec};
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, FileFailure* failure) {
    const std::optional<std::string> resolved = resolvedTarget(path);
    if (!resolved) {
        setFailure(failure, errno);
        return false;
    }
    const std::string& target = *resolved;
    struct stat old {};
    const bool existed = stat(target.c_str(), &old) == 0;
    // A folder, pipe or device in the way is not replaced by a document.
    if (existed && !S_ISREG(old.st_mode)) {
        setRefusal(failure, texts::notARegularFile);
        return false;
    }
    // The rename would replace a read-only file as well; a file the user protected stays as is.
    if (existed && access(target.c_str(), W_OK) != 0) {
        setFailure(failure, errno);
        return false;
    }

    const std::string folder = folderOf(target);
    const size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    removeStaleTemporaries(folder, name);
    // The temporary file shares the folder, so the rename never crosses file systems.
    std::string temp;
    const int fd = createTemporary(folder, name, temp);
    if (fd < 0) {
        setFailure(failure, errno);
        return false;
    }

    bool ok = fchmod(fd, existed ? (old.st_mode & 07777) : newFileMode()) == 0;
    if (ok && existed) keepOwner(fd, old);
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // Renamed while still open, that is locked: another save's clean-up keeps its hands off it
    // until it has its final name. After the flush, closing cannot lose what was written.
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) ::unlink(temp.c_str());
    ::close(fd);
    if (!ok) {
        setFailure(failure, error);
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace kuv

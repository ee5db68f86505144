#include "core/io/file_access.h"

#include <dirent.h>
#include <fcntl.h>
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
#include <fstream>
#include <string_view>

#include "core/presentation/texts.h"

namespace kuv {

namespace {

static_assert(maxFileBytes == 64 << 20, "texts::fileTooLarge names the limit");

// A temporary file younger than this may belong to a save still running in another process.
constexpr time_t kStaleSeconds = 60;

void setFailure(FileFailure* failure, int error) {
    if (failure) *failure = {std::strerror(error), {}};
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

// Saving through a symbolic link replaces the file it points to, not the link.
std::string resolvedTarget(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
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

bool writeAll(int fd, const std::string& bytes) {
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

// Whether a folder entry is a temporary file writeFileAtomically made for `name`: "." + name +
// "." + the six letters and digits mkostemp fills in. Six lower-case letters are left alone, as
// they are far more likely a word someone chose (".house.kuv.backup") than chance.
bool isTemporaryOf(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + 8 || entry[0] != '.' ||
        entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.')
        return false;
    bool onlyLower = true;
    for (const char c : entry.substr(name.size() + 2)) {
        const bool lower = c >= 'a' && c <= 'z';
        if (!lower && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) return false;
        onlyLower = onlyLower && lower;
    }
    return !onlyLower;
}

// A save that was killed leaves its temporary file behind; the next save of the same file
// removes it. Only regular files older than a minute, so that a save running in another process
// keeps its own.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const time_t staleBefore = std::time(nullptr) - kStaleSeconds;
    while (const dirent* entry = readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, name)) continue;
        struct stat st {};
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_mtime < staleBefore)
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

}  // namespace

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
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        if (bytes.size() > maxFileBytes) return refused(failure, texts::fileTooLarge);
        const size_t wanted = std::min(sizeof buffer, maxFileBytes + 1 - bytes.size());
        const ssize_t n = ::read(file.fd(), buffer, wanted);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(failure, errno);
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, FileFailure* failure) {
    const std::string target = resolvedTarget(path);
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
    std::string temp = folder + "/." + name + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        setFailure(failure, errno);
        return false;
    }

    bool ok = fchmod(fd, existed ? (old.st_mode & 07777) : newFileMode()) == 0;
    if (ok && existed) keepOwner(fd, old);
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        setFailure(failure, error);
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace kuv

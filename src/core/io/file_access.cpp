#include "core/io/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace kuv {

namespace {

void setReason(std::string* reason, int error) {
    if (reason) *reason = std::strerror(error);
}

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

}  // namespace

std::optional<std::string> readFileBytes(const std::string& path, std::string* reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setReason(reason, errno);
        return std::nullopt;
    }
    std::string bytes;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;  // EISDIR for a folder
            ::close(fd);
            setReason(reason, error);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* reason) {
    const std::string target = resolvedTarget(path);
    struct stat old {};
    const bool existed = stat(target.c_str(), &old) == 0;
    // The rename would replace a read-only file as well; a file the user protected stays as is.
    if (existed && S_ISREG(old.st_mode) && access(target.c_str(), W_OK) != 0) {
        setReason(reason, errno);
        return false;
    }

    const std::string folder = folderOf(target);
    const size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // The temporary file shares the folder, so the rename never crosses file systems.
    std::string temp = folder + "/." + name + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        setReason(reason, errno);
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
        setReason(reason, error);
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace kuv

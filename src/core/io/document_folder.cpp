#include "core/io/document_folder.h"

#include "core/io/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace kuv {

namespace {

// The folder opened once, so that every step of an operation works on the same folder even if
// its path is replaced meanwhile, and names are looked up only inside it.
class FolderHandle {
public:
    explicit FolderHandle(const std::string& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderHandle() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool endsWithKuvAnyCase(const std::string& name) {
    if (name.size() < 3) return false;
    const std::string tail = name.substr(name.size() - 3);
    return std::equal(tail.begin(), tail.end(), "kuv", [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

bool isRegularFile(int folder, const std::string& name) {
    struct stat st {};
    return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

bool entryExists(int folder, const std::string& name) {
    struct stat st {};
    return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Renames within the folder without replacing anything; 0 or the error number.
int renameNoReplace(int folder, const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // File systems without the flag: a hard link refuses an existing name just as well.
    if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
        ::unlinkat(folder, from.c_str(), 0);
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // No hard links either: the check and the rename are two steps, the best left.
    if (entryExists(folder, to)) return EEXIST;
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string documentsFolder(const std::string& programFolder,
                            const std::string& userDocumentsFolder) {
    if (isPortableCopy(programFolder)) return programFolder;
    return userDocumentsFolder.empty() ? programFolder : userDocumentsFolder;
}

std::vector<std::string> listDocumentFiles(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (endsWithKuvAnyCase(name) && isRegularFile(::dirfd(dir), name)) names.push_back(name);
    }
    ::closedir(dir);
    // Alphabetical as a reader expects it: letter case only breaks ties.
    const auto folded = [](std::string name) {
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return name;
    };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const std::string fa = folded(a), fb = folded(b);
        return fa != fb ? fa < fb : a < b;
    });
    return names;
}

std::string withDocumentSuffix(const std::string& name) {
    const bool suffixed = name.size() >= 4 && name.compare(name.size() - 4, 4, ".kuv") == 0;
    return suffixed ? name : name + ".kuv";
}

std::string withDefaultDocumentExtension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string_view name =
        std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    // The rule of Qt's file dialog, so that its question about replacing a file and this agree:
    // a name with any dot in it is taken as the user wrote it.
    return name.empty() || name.find('.') != std::string_view::npos ? path : path + ".kuv";
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

RenameResult renameDocumentFile(const std::string& folder, const std::string& from,
                                const std::string& typedName) {
    RenameResult result;
    result.name = withDocumentSuffix(typedName);
    // The typed name is checked as typed: ".." would pass once suffixed, yet was never meant.
    if (!isPlainFileName(typedName) || !isPlainFileName(from)) {
        result.status = RenameStatus::InvalidName;
        return result;
    }
    if (result.name == from) {
        result.status = RenameStatus::Unchanged;
        return result;
    }
    const FolderHandle dir(folder);
    if (dir.fd() < 0) {
        result.error = errno;
        return result;
    }
    const int error = renameNoReplace(dir.fd(), from, result.name);
    if (error == 0)
        result.status = RenameStatus::Renamed;
    else if (error == EEXIST)
        result.status = RenameStatus::Exists;
    else
        result.error = error;
    return result;
}

DeleteResult deleteDocumentFile(const std::string& folder, const std::string& name) {
    if (!isPlainFileName(name)) return {DeleteStatus::InvalidName};
    const FolderHandle dir(folder);
    if (dir.fd() < 0) return {DeleteStatus::Failed, errno};
    struct stat st {};
    if (::fstatat(dir.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {DeleteStatus::Failed, errno};
    if (!S_ISREG(st.st_mode)) return {DeleteStatus::NotAFile};
    // Should the name have become a folder since, unlinking it fails; a link is only unlinked.
    if (::unlinkat(dir.fd(), name.c_str(), 0) != 0) return {DeleteStatus::Failed, errno};
    return {DeleteStatus::Deleted};
}

}  // namespace kuv

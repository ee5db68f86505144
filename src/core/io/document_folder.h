#pragma once

#include <string>
#include <vector>

namespace kuv {

// The folder whose document files the start dialog lists, and where snapshots go: the program's
// folder for a portable copy (see isPortableCopy), otherwise the user's folder of that kind
// (documents, pictures).
std::string documentsFolder(const std::string& programFolder,
                            const std::string& userDocumentsFolder);

// The names of the regular files directly in `folder` whose names end in "kuv" in any case,
// sorted alphabetically regardless of case; empty when the folder cannot be read. Symbolic links
// are left out: the list offers nothing that delete and rename would refuse.
std::vector<std::string> listDocumentFiles(const std::string& folder);

// `name` with ".kuv" appended unless its last four characters are exactly ".kuv".
std::string withDocumentSuffix(const std::string& name);

// A path chosen in the save dialog with ".kuv" appended when its file name has no dot at all
// ("house" -> "house.kuv"; "house.txt", "house.kuv" and ".house" stay), as Qt's dialog does.
std::string withDefaultDocumentExtension(const std::string& path);

// A name that stays inside its folder: not empty, not "." or "..", no path separator.
bool isPlainFileName(const std::string& name);

enum class RenameStatus {
    Renamed,
    Unchanged,    // the new name is the file's own: nothing to do
    Exists,       // another file already has the name; nothing was touched
    InvalidName,  // a typed name that would leave the folder
    Failed,
};

struct RenameResult {
    RenameStatus status = RenameStatus::Failed;
    std::string name;  // the new name, suffix added
    int error = 0;     // the system's error when it failed
};

// Renames the file `from` in `folder` to the typed name, suffixed as withDocumentSuffix does.
// Never replaces an existing file, not even one created after the check.
RenameResult renameDocumentFile(const std::string& folder, const std::string& from,
                                const std::string& typedName);

enum class DeleteStatus { Deleted, InvalidName, NotAFile, Failed };

struct DeleteResult {
    DeleteStatus status = DeleteStatus::Failed;
    int error = 0;  // the system's error when it failed
};

// Removes the regular file `name` directly in `folder`; folders, links and anything else are
// refused.
DeleteResult deleteDocumentFile(const std::string& folder, const std::string& name);

}  // namespace kuv

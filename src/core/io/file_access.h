#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/presentation/text_pair.h"

namespace kuv {

// The largest file the program reads. A document holds at most 734 keys (a 15 x 20 House with two
// competitors, its description and its memo), and every value is cut at 10,239 bytes in GB18030
// when it is written or read; the same text in UTF-8 takes at most half as many bytes again. That
// stays below 11.3 MB, so anything larger is not a document or settings file, and reading it would
// only cost memory and time.
inline constexpr std::size_t maxFileBytes = std::size_t{12} << 20;

// Why a file could not be read or written.
struct FileFailure {
    std::string reason;  // the system's reason, or the refusal in English
    TextPair refusal{};  // set when the program refused the file itself, in both languages
    int error = 0;       // the system's error number, when the system failed it
};

// A system error as the user reads it: the common ones in the interface language, any other as
// the system words it.
std::string systemErrorText(int error, bool isEnglish);
// Why it failed, in the interface language: the program's refusal or the system's error.
std::string failureReason(const FileFailure& failure, bool isEnglish);

// The bytes of a regular file of at most maxFileBytes; nullopt with the reason otherwise (a
// missing file included). Folders, pipes, sockets and devices are refused without waiting on
// them.
std::optional<std::string> readFileBytes(const std::string& path, FileFailure* failure = nullptr);

// What an open descriptor (standard input) gives until its end, at most maxFileBytes;
// `expected` is a hint of the size.
std::optional<std::string> readStreamBytes(int fd, FileFailure* failure = nullptr,
                                           std::size_t expected = 0);

bool fileExists(const std::string& path);
// Makes the folder and the folders above it that are missing; false with the reason when the
// system refuses one, or a part of the path is no folder.
bool makeFolders(const std::string& folder, FileFailure* failure = nullptr);

// What tells one version of a file from another: which file it is, its size and when it was
// last written, to the nanosecond.
struct FileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long seconds = 0, nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file at `path`, links followed; nullopt when there is none.
std::optional<FileStamp> fileStamp(const std::string& path);

// Writes all of `bytes` to an open descriptor, going on after interruptions; false (errno set)
// when the system refuses.
bool writeAll(int fd, std::string_view bytes);

// Whether both paths name one existing file, links followed.
bool isSameFile(const std::string& first, const std::string& second);

// Writes a whole file so that it is never left half-written: the bytes go to a temporary file
// ".<name>.kuvsave-XXXXXX" in the same folder, which is flushed to disk and then renamed over the
// target. An existing file keeps its permissions; an existing target that is no regular file is
// refused, and so is a symbolic link that points nowhere or into a loop. Temporary files of the
// same target left by a save that was killed are removed (a save keeps its temporary file locked
// until the rename; where the file system has no locks, only files older than a minute go). On
// failure the target is untouched and `failure` says why.
bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         FileFailure* failure = nullptr);

}  // namespace kuv

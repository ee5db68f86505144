#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/presentation/text_pair.h"

namespace kuv {

// The largest file the program reads. The largest document (~850 keys, each value cut at 10,239
// bytes) stays below 10 MB, so anything beyond this is not a document or settings file, and
// reading it whole would only cost memory (or never end, as with a growing log).
inline constexpr std::size_t maxFileBytes = std::size_t{64} << 20;

// Why a file could not be read or written.
struct FileFailure {
    std::string reason;  // the system's reason, or the refusal in English
    TextPair refusal{};  // set when the program refused the file itself, in both languages
};

// The bytes of a regular file of at most maxFileBytes; nullopt with the reason otherwise (a
// missing file included). Folders, pipes, sockets and devices are refused without waiting on
// them.
std::optional<std::string> readFileBytes(const std::string& path, FileFailure* failure = nullptr);

bool fileExists(const std::string& path);

// Writes a whole file so that it is never left half-written: the bytes go to a temporary file
// ".<name>.XXXXXX" in the same folder, which is flushed to disk and then renamed over the
// target. An existing file keeps its permissions; an existing target that is no regular file is
// refused. Temporary files of the same target left by a save that was killed are removed (a save
// keeps its temporary file locked until the rename; where the file system has no locks, only
// files older than a minute go). On failure the target is untouched and `failure` says why.
bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         FileFailure* failure = nullptr);

}  // namespace kuv

#pragma once

#include <optional>
#include <string>

namespace kuv {

// The bytes of a file; nullopt with a reason when it cannot be read (a missing file included).
std::optional<std::string> readFileBytes(const std::string& path, std::string* reason = nullptr);

bool fileExists(const std::string& path);

// Writes a whole file so that it is never left half-written: the bytes go to a temporary file in
// the same folder, which is flushed to disk and then renamed over the target. An existing file
// keeps its permissions. On failure the target is untouched and `reason` says why.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* reason);

}  // namespace kuv

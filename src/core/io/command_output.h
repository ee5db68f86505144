#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/io/file_access.h"

namespace kuv {

// On a command line, "-" as the file to read stands for standard input and as the file to write
// for standard output.
inline constexpr std::string_view standardStreamName = "-";

// The bytes of the file a command was given: standard input for "-", otherwise the file at
// `path` as readFileBytes reads it.
std::optional<std::string> readCommandInput(const std::string& path, FileFailure* failure);

// Writes what a command made from `source` (a path, or "-"): to standard output for "-",
// otherwise atomically to `path`. Refused when `path` is the source file itself, links
// followed: an export never replaces the document it was made from.
bool writeCommandOutput(const std::string& path, const std::string& source,
                        const std::string& bytes, FileFailure* failure);

}  // namespace kuv

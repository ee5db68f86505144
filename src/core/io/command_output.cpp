/*
 * Lets commands read and write by path, where "-" selects the standard streams and anything else a
 * file.
 */
#include "core/io/command_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/presentation/texts.h"

namespace kuv {

std::optional<std::string> readCommandInput(const std::string& path, FileFailure* failure) {
    if (path == standardStreamName) return readStreamBytes(STDIN_FILENO, failure);
    return readFileBytes(path, failure);
}

bool writeCommandOutput(const std::string& path, const std::string& source,
                        const std::string& bytes, FileFailure* failure) {
    if (path == standardStreamName) {
        // Text still in the stdio buffer would otherwise come out after these bytes, which go to
        // the descriptor directly.
        std::fflush(stdout);
        if (writeAll(STDOUT_FILENO, bytes)) return true;
        if (failure) *failure = {std::strerror(errno), {}, errno};
        return false;
    }
    // Input from standard input has no path to compare.
    if (source != standardStreamName && isSameFile(path, source)) {
        if (failure)
            *failure = {std::string(texts::sameAsSource.en), texts::sameAsSource, 0};
        return false;
    }
    return writeFileAtomically(path, bytes, failure);
}

}  // namespace kuv

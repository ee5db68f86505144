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
        std::fflush(stdout);
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (failure) *failure = {std::strerror(errno), {}, errno};
                return false;
            }
            done += static_cast<size_t>(n);
        }
        return true;
    }
    if (source != standardStreamName && isSameFile(path, source)) {
        if (failure)
            *failure = {std::string(texts::sameAsSource.en), texts::sameAsSource, 0};
        return false;
    }
    return writeFileAtomically(path, bytes, failure);
}

}  // namespace kuv

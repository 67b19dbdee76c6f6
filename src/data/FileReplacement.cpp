/*
 * Replaces a file in one step: bytes go to an exclusively created temporary beside the target,
 * which is renamed over it, or removed on failure with a quorrin::Error.
 */
#include "data/FileReplacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

[[noreturn]] void ThrowCannotCreate(const std::string& fileName, int error)
{
    throw Error(CannotCreateFileMessage(fileName, std::strerror(error)));
}

// A new file beside target, created exclusively so that two writers never share one.
int CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    // Process id plus a shared atomic counter keeps names distinct; a clash with a leftover file
    // takes the next number.
    static std::atomic<unsigned> counter{0};
    for (;;) {
        temporary = target + ".~" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any other open error returns -1 with errno kept for the caller.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

}  // namespace

int WriteAllBytes(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may store fewer bytes than asked, so the loop resumes; interrupted calls retry.
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

std::string CannotCreateFileMessage(const std::string& fileName, const std::string& systemText)
{
    return "Cannot create file " + AnsiToUtf8(fileName) + " " + systemText;
}

void ReplaceFile(const std::string& fileName, std::string_view bytes)
{
    const std::string target = ResolvePath(fileName);
    std::string temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0) ThrowCannotCreate(fileName, errno);
    int error = WriteAllBytes(fd, bytes);
    // close is checked too, but the first error is the one reported.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        ThrowCannotCreate(fileName, error);
    }
}

}  // namespace quorrin

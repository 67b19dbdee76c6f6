/*
 * Writes the partners' small text files. A whole file goes through ReplaceFile, and a line is
 * appended with CR LF through a descriptor opened for appending.
 */
#include "data/TextFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data/FileReplacement.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/Paths.h"

namespace quorrin {

void WriteTextToFile(const std::string& path, std::string_view text)
{
    ReplaceFile(path, text);
}

void AppendLineToFile(const std::string& path, std::string_view line)
{
    const std::string record = std::string(line) + "\r\n";
    const int fd = open(ResolvePath(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        error = WriteAllBytes(fd, record);
        // A close error is kept only when the write succeeded, so the first failure's error number
        // is the one reported.
        if (close(fd) != 0 && error == 0) error = errno;
    }
    if (error != 0)
        throw Error("Cannot write file " + AnsiToUtf8(path) + " " + std::strerror(error));
}

}  // namespace quorrin

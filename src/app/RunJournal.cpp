/*
 * Builds journal paths and stamped lines and writes them to the journal file. A failure to open,
 * write or close the file becomes an Error carrying an operator-facing text chosen from errno.
 * Each append opens the file in append mode, writes one CR LF-terminated line and closes it again,
 * so nothing stays open between lines.
 */
#include "app/RunJournal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/Environment.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

// The operator sees the texts of the Windows input/output errors the journal has always shown.
std::string InOutErrorText(int error)
{
    // An errno value not listed here falls back to the system's strerror text after an "I/O error:
    // " prefix.
    switch (error) {
    case ENOENT: return "File not found";
    case EACCES:
    case EPERM:
    case EROFS: return "File access denied";
    case ENOSPC: return "Disk full";
    case EMFILE: return "Too many open files";
    default: return std::string("I/O error: ") + std::strerror(error);
    }
}

[[noreturn]] void ThrowInOutError(int error)
{
    throw Error(InOutErrorText(error));
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Opens the journal file in the given mode, creating its folders first.
std::unique_ptr<std::FILE, FileCloser> OpenJournal(const std::string& path, const char* mode)
{
    // The folders are created before fopen, so a missing journal folder does not make the first
    // line fail.
    ForceDirectories(ExtractFileDir(path));
    std::FILE* file = std::fopen(ResolvePath(path).c_str(), mode);
    if (!file) ThrowInOutError(errno);
    return std::unique_ptr<std::FILE, FileCloser>(file);
}

}  // namespace

std::string JournalFilePath(const std::string& partnerName)
{
    return GetEnv("Windir") + "\\TEMP\\Tessilon" + partnerName + ".log";
}

std::string JournalLine(const std::string& text, const DateTime& when)
{
    return FormatDateTime("ddddd tt", when) + " - " + text;
}

void AppendJournalLine(const std::string& path, const std::string& line)
{
    auto file = OpenJournal(path, "ab");
    const std::string bytes = line + "\r\n";
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        ThrowInOutError(errno);
    }
    // The closer is released before the explicit fclose, so the file is closed once and a close
    // failure, including a failed flush of buffered bytes, becomes an Error.
    if (std::fclose(file.release()) != 0) ThrowInOutError(errno);
}

void RestartJournalFile(const std::string& path)
{
    auto file = OpenJournal(path, "wb");
    if (std::fclose(file.release()) != 0) ThrowInOutError(errno);
}

}  // namespace quorrin

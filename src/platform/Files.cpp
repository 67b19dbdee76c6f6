#include "platform/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/Paths.h"
#include "platform/FileNames.h"

namespace quorrin {

namespace fs = std::filesystem;

namespace {

// A Windows folder path may end with a backslash ("c:\x\"); the resolved form never does.
fs::path Resolved(const std::string& path)
{
    return fs::path(ResolvePath(path));
}

}  // namespace

namespace {

// A path found exactly as written is its own resolved form, so one stat answers for it; only a
// path that is not there as written needs the case-insensitive look-up. Photo runs ask this for
// every photo and thumbnail.
std::optional<mode_t> ModeAsWritten(const std::string& path)
{
    const std::string native = ToNativePath(path);
    if (native.empty() || native.back() == '/' || native.find("//") != std::string::npos) return std::nullopt;
    struct stat info;
    if (stat(native.c_str(), &info) != 0) return std::nullopt;
    return info.st_mode;
}

}  // namespace

bool FileExists(const std::string& path)
{
    if (const auto mode = ModeAsWritten(path)) return S_ISREG(*mode);
    std::error_code error;
    return fs::is_regular_file(Resolved(path), error);
}

bool DirectoryExists(const std::string& path)
{
    if (const auto mode = ModeAsWritten(path)) return S_ISDIR(*mode);
    std::error_code error;
    return fs::is_directory(Resolved(path), error);
}

bool CreateDir(const std::string& path)
{
    return mkdir(Resolved(path).c_str(), 0777) == 0;
}

bool ForceDirectories(const std::string& path)
{
    const fs::path folder = Resolved(path);
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

bool CopyFileTo(const std::string& source, const std::string& target, bool failIfExists)
{
    std::error_code error;
    const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(Resolved(source), Resolved(target), options, error) && !error;
}

bool DeleteFileAt(const std::string& path)
{
    const fs::path file = Resolved(path);
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(file, error))) return false;
    return unlink(file.c_str()) == 0;
}

namespace {

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The order in which a Windows file system lists a folder: names compared as upper case, so
// "ab_1.csv" comes after "abc.csv" ('_' sorts after the letters there). Exact bytes break ties.
bool ListsBefore(const FolderEntry& a, const FolderEntry& b)
{
    const auto upperLess = [](char x, char y) {
        return static_cast<unsigned char>(AsciiUpper(x)) < static_cast<unsigned char>(AsciiUpper(y));
    };
    if (std::lexicographical_compare(a.Name.begin(), a.Name.end(), b.Name.begin(), b.Name.end(), upperLess))
        return true;
    if (std::lexicographical_compare(b.Name.begin(), b.Name.end(), a.Name.begin(), a.Name.end(), upperLess))
        return false;
    return a.Name < b.Name;
}

}  // namespace

namespace {

std::vector<FolderEntry> ListMatching(const std::string& pattern, bool withSizes)
{
    const std::string folder = ExtractFileDir(pattern);
    const std::string wildcard = ExtractFileName(pattern);
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (fs::directory_iterator it(Resolved(folder.empty() ? "." : folder), error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!MatchesWildcard(name, wildcard)) continue;
        FolderEntry entry;
        entry.Name = name;
        std::error_code statusError;
        entry.IsDirectory = it->is_directory(statusError);
        entry.Attributes = entry.IsDirectory ? faDirectory : faArchive;
        if (withSizes && !entry.IsDirectory) {
            entry.Size = static_cast<int64_t>(it->file_size(statusError));
            if (statusError) entry.Size = 0;
        }
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), ListsBefore);
    return entries;
}

}  // namespace

std::vector<FolderEntry> ListFolder(const std::string& pattern)
{
    return ListMatching(pattern, true);
}

std::vector<FolderEntry> ListFolderWithoutSizes(const std::string& pattern)
{
    return ListMatching(pattern, false);
}

namespace {

// Links are deleted like files, never followed: a link to a folder elsewhere must not have that
// folder emptied.
void ClearNativeFolder(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        const fs::file_status status = it->symlink_status(statusError);
        if (statusError) continue;
        if (fs::is_directory(status)) ClearNativeFolder(it->path());
        else unlink(it->path().c_str());
    }
}

}  // namespace

void ClearFolder(const std::string& folder)
{
    ClearNativeFolder(Resolved(folder));
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(Resolved(path), std::ios::binary);
    if (!in) return "";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int64_t FileSizeAt(const std::string& path)
{
    std::error_code error;
    const fs::path file = Resolved(path);
    if (!fs::is_regular_file(file, error)) return -1;
    const auto size = fs::file_size(file, error);
    return error ? -1 : static_cast<int64_t>(size);
}

}  // namespace quorrin

#include "platform/Paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Ansi.h"
#include "platform/Environment.h"
#include "platform/FileNames.h"
#include "platform/LargeFolderIndex.h"

namespace quorrin {

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool HasDrive(const std::string& path)
{
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

std::string UserDataFolder()
{
    const std::string xdg = GetEnv("XDG_DATA_HOME");
    if (!xdg.empty()) return xdg;
    return GetEnv("HOME") + "/.local/share";
}

std::string DriveFolder(char letter)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    std::string folder = GetEnv(std::string("QUORRIN_DRIVE_") + upper);
    if (folder.empty()) folder = UserDataFolder() + "/quorrin/drive_" + lower;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string WithSlashes(std::string text)
{
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

bool Exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// New names are created in UTF-8, the encoding of this machine's file names.
std::string NewName(const std::string& name)
{
    return IsValidUtf8(name) ? name : AnsiToUtf8(name);
}

bool IsAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Cheap for the usual ASCII names, since a folder may hold thousands of photos.
bool SameName(std::string_view candidate, const std::string& key, bool asciiKey)
{
    if (IsAscii(candidate)) return asciiKey && SameText(candidate, key);
    return !asciiKey && FileNameKey(std::string(candidate)) == key;
}

std::optional<std::string> FindNoCase(const std::string& folder, const std::string& name)
{
    const std::string key = FileNameKey(name);
    std::optional<std::string> best;
    if (FindInLargeFolder(folder, key, best)) return best;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return std::nullopt;
    const bool asciiKey = IsAscii(key);
    size_t entries = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (candidate == "." || candidate == "..") continue;
        ++entries;
        if (SameName(candidate, key, asciiKey) && (!best || candidate < *best)) best = std::string(candidate);
    }
    closedir(dir);
    // The next look-up in a folder this large is answered from its index.
    IndexLargeFolder(folder, entries);
    return best;
}

// The name under which part exists in folder: itself, else its first case variant in byte
// order; when there is none, the name to create and existing becomes false.
std::string ExistingName(const std::string& folder, const std::string& part, bool& existing)
{
    if (part == "." || part == ".." || Exists(folder + "/" + part)) return part;
    const auto match = FindNoCase(folder.empty() ? "/" : folder, part);
    existing = match.has_value();
    return match ? *match : NewName(part);
}

std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string part = path.substr(start, end == std::string::npos ? end : end - start);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::string ToNativePath(const std::string& path)
{
    if (HasDrive(path)) {
        std::string rest = WithSlashes(path.substr(2));
        if (!rest.empty() && rest.front() != '/') rest.insert(rest.begin(), '/');
        return DriveFolder(path[0]) + rest;
    }
    if (!path.empty() && path.front() == '\\') {
        const size_t start = path.find_first_not_of('\\');
        return DriveFolder('c') + "/" + WithSlashes(path.substr(start == std::string::npos ? path.size() : start));
    }
    return WithSlashes(path);
}

namespace {

// A path that exists exactly as written, with no empty component, resolves to itself: every
// folder on the way exists under its own name. One look-up instead of one per component.
bool ExistsAsWritten(const std::string& native)
{
    return native.find("//") == std::string::npos && native.back() != '/' && Exists(native);
}

std::string WalkComponents(const std::string& native)
{
    const bool absolute = native.front() == '/';
    std::string resolved = absolute ? "" : ".";
    bool existing = true;  // every component so far exists
    for (const std::string& part : Components(native)) {
        resolved += "/" + (existing ? ExistingName(resolved, part, existing) : NewName(part));
    }
    if (!absolute) return resolved.substr(std::min<size_t>(2, resolved.size()));
    return resolved.empty() ? "/" : resolved;
}

// Folders found under another letter case, by the folder as written. A work folder written
// "\Temp\..." that lies in "TEMP" is otherwise walked component by component for every one of
// a run's hundred thousand photo copies. An entry counts only while its folder still exists.
std::unordered_map<std::string, std::string>& FoundFolders()
{
    static std::unordered_map<std::string, std::string> found;
    return found;
}

std::optional<std::string> ExistingFolder(const std::string& folder)
{
    if (folder.find("//") != std::string::npos) return std::nullopt;
    if (Exists(folder)) return folder;
    auto& found = FoundFolders();
    if (const auto known = found.find(folder); known != found.end() && Exists(known->second))
        return known->second;
    std::string resolved = WalkComponents(folder);
    if (!Exists(resolved)) return std::nullopt;
    return found[folder] = std::move(resolved);
}

// A name in a folder that exists: only the name itself needs a look-up, which is what every
// photo copy into a work folder asks.
std::optional<std::string> NameInExistingFolder(const std::string& native)
{
    const size_t slash = native.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == native.size()) return std::nullopt;
    const auto folder = ExistingFolder(native.substr(0, slash));
    if (!folder) return std::nullopt;
    bool existing = true;
    return *folder + "/" + ExistingName(*folder, native.substr(slash + 1), existing);
}

}  // namespace

std::string ResolvePath(const std::string& path)
{
    const std::string native = ToNativePath(path);
    if (native.empty() || ExistsAsWritten(native)) return native;
    if (auto inFolder = NameInExistingFolder(native)) return *std::move(inFolder);
    return WalkComponents(native);
}

std::string ExtractFileDir(const std::string& windowsOrNativePath)
{
    const size_t last = windowsOrNativePath.find_last_of("\\/:");
    if (last == std::string::npos) return "";
    size_t length = last + 1;
    // "c:\name" keeps its root "c:\"; "c:\folder\name" gives "c:\folder".
    if (IsSeparator(windowsOrNativePath[last]) && last > 0 &&
        !IsSeparator(windowsOrNativePath[last - 1]) && windowsOrNativePath[last - 1] != ':')
        length = last;
    return windowsOrNativePath.substr(0, length);
}

std::string ExtractFileName(const std::string& windowsOrNativePath)
{
    const size_t last = windowsOrNativePath.find_last_of("\\/:");
    return last == std::string::npos ? windowsOrNativePath : windowsOrNativePath.substr(last + 1);
}

}  // namespace quorrin

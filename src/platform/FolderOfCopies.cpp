#include "platform/FolderOfCopies.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string_view>

#include "platform/Ansi.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

// The process's file creation mask, read once: it decides whether a new copy already has the
// source's permissions or needs them set.
mode_t CreationMask()
{
    static const mode_t mask = [] {
        const mode_t current = umask(0);
        umask(current);
        return current;
    }();
    return mask;
}

// The path as written, when a file opened there is the one the case-insensitive look-up would
// find too.
bool UsableAsWritten(const std::string& native)
{
    return !native.empty() && native.back() != '/' && native.find("//") == std::string::npos;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Open() const { return fd_ >= 0; }
    // Closes now, so that a failed close (a write the disk refused) counts as a failed copy.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_;
};

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool CopyBytes(int in, int out, off_t size)
{
    off_t offset = 0;
    while (offset < size) {
        const ssize_t sent = sendfile(out, in, &offset, static_cast<size_t>(size - offset));
        if (sent < 0) return false;
        if (sent == 0) break;  // the source shrank while being copied
    }
    return true;
}

// Opens the target for writing, empty, with the source's permissions. An existing target must be
// a file other than the source.
Descriptor OpenTarget(int folder, const std::string& target, const struct stat& source)
{
    const mode_t permissions = source.st_mode & 07777;
    Descriptor created(openat(folder, target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions));
    if (created.Open()) {
        if ((permissions & CreationMask()) != 0) fchmod(created.Get(), permissions);
        return created;
    }
    if (errno != EEXIST) return Descriptor(-1);
    Descriptor existing(openat(folder, target.c_str(), O_WRONLY | O_CLOEXEC));
    struct stat info;
    if (!existing.Open() || fstat(existing.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        SameFile(info, source) || ftruncate(existing.Get(), 0) != 0)
        return Descriptor(-1);
    fchmod(existing.Get(), permissions);
    return existing;
}

}  // namespace

FolderOfCopies::FolderOfCopies(const std::string& folder) : native_(ResolvePath(folder))
{
    folder_ = open(native_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    const int listing = dup(folder_);
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0) close(listing);
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") Remember(name);
    }
    closedir(dir);
}

FolderOfCopies::~FolderOfCopies()
{
    if (folder_ >= 0) close(folder_);
}

namespace {

size_t KeyHash(const std::string& key)
{
    return std::hash<std::string>{}(key);
}

}  // namespace

void FolderOfCopies::Remember(const std::string& name)
{
    const size_t hash = KeyHash(FileNameKey(name));
    const auto [first, last] = byKeyHash_.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (names_.c_str() + it->second == name) return;
    byKeyHash_.emplace(hash, static_cast<uint32_t>(names_.size()));
    names_.append(name).push_back('\0');
}

// The exact name when the folder has it, else its first case variant in byte order, else the
// name to create (in UTF-8, the encoding of this machine's file names).
std::string FolderOfCopies::TargetName(const std::string& name) const
{
    const std::string key = FileNameKey(name);
    const auto [first, last] = byKeyHash_.equal_range(KeyHash(key));
    std::optional<std::string_view> lowest;
    for (auto it = first; it != last; ++it) {
        const std::string_view candidate = names_.c_str() + it->second;
        if (candidate == name) return name;
        if ((!lowest || candidate < *lowest) && FileNameKey(std::string(candidate)) == key) lowest = candidate;
    }
    if (lowest) return std::string(*lowest);
    return IsValidUtf8(name) ? name : AnsiToUtf8(name);
}

FolderOfCopies::Outcome FolderOfCopies::CopyInto(const std::string& source, const std::string& name)
{
    const std::string targetName = TargetName(name);
    const std::string nativeSource = ToNativePath(source);
    Descriptor in(UsableAsWritten(nativeSource) ? open(nativeSource.c_str(), O_RDONLY | O_CLOEXEC) : -1);
    if (!in.Open()) {
        // Not there as written: the source may be there under another letter case.
        Outcome outcome{CopyFileTo(source, native_ + "/" + targetName, false), FileExists(source)};
        if (outcome.Copied) Remember(targetName);
        return outcome;
    }
    struct stat info;
    if (fstat(in.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    if (folder_ < 0) return {false, true};
    Descriptor out = OpenTarget(folder_, targetName, info);
    if (!out.Open()) return {false, true};
    Remember(targetName);
    const bool copied = CopyBytes(in.Get(), out.Get(), info.st_size);
    return {out.Close() && copied, true};
}

}  // namespace quorrin

/*
 * Keeps an in-memory index of entry names for each large folder and keeps it current with inotify,
 * in one process-wide State. IndexLargeFolder places a watch on a folder and then reads its
 * entries into a FolderNames pool. FindInLargeFolder first drains the pending events into the
 * indexes, then answers from the folder's index. A folder that disappears, or a queue overflow,
 * drops indexes; lookups in those folders return false until IndexLargeFolder is called again.
 */
#include "platform/LargeFolderIndex.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/FileNames.h"

namespace quorrin {

namespace {

// IN_ONLYDIR makes inotify_add_watch fail for a path that is not a directory.
constexpr uint32_t WatchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// IN_IGNORED comes when the kernel has already removed the watch, for example after the folder was
// deleted.
constexpr uint32_t FolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

// Every entry name of one folder under the hash of its case-insensitive key. The names lie end
// to end in one pool: a folder of a hundred thousand photo copies must cost little more than
// its names. A removed name leaves its bytes in the pool.
class FolderNames {
public:
    void Add(const std::string& name)
    {
        const size_t hash = KeyHash(FileNameKey(name));
        // An exact duplicate is not stored twice; names that differ only in case are stored
        // separately under the same hash.
        if (Find(hash, name) != offsets_.end()) return;
        offsets_.emplace(hash, pool_.size());
        pool_.append(name).push_back('\0');
    }

    void Remove(const std::string& name)
    {
        const auto found = Find(KeyHash(FileNameKey(name)), name);
        // Only the offset is erased; the pool only grows.
        if (found != offsets_.end()) offsets_.erase(found);
    }

    std::optional<std::string> Lowest(const std::string& key) const
    {
        std::optional<std::string> lowest;
        const auto range = offsets_.equal_range(KeyHash(key));
        for (auto it = range.first; it != range.second; ++it) {
            const std::string_view name = NameAt(it->second);
            // A hash bucket can hold names with other keys, so the key is compared again. The
            // cheap byte-order test comes first so that the key is computed only for candidates
            // that would win.
            if ((!lowest || name < *lowest) && FileNameKey(std::string(name)) == key) lowest = std::string(name);
        }
        return lowest;
    }

private:
    using Offsets = std::unordered_multimap<size_t, size_t>;

    static size_t KeyHash(const std::string& key) { return std::hash<std::string>{}(key); }

    // The string_view stops at the NUL that Add wrote after each name.
    std::string_view NameAt(size_t offset) const { return pool_.c_str() + offset; }

    Offsets::iterator Find(size_t hash, const std::string& name)
    {
        const auto range = offsets_.equal_range(hash);
        for (auto it = range.first; it != range.second; ++it)
            if (NameAt(it->second) == name) return it;
        return offsets_.end();
    }

    std::string pool_;
    Offsets offsets_;
};

struct Folder {
    std::string path;
    FolderNames names;
};

struct State {
    int notifier = -2;  // -2: not opened yet, -1: inotify unavailable
    std::unordered_map<int, Folder> byWatch;
    std::map<std::string, int> watchByPath;

    bool Open()
    {
        // Opened lazily, once: a failure leaves -1, and no later call retries. IN_NONBLOCK lets
        // Drain stop when no events are pending.
        if (notifier == -2) notifier = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        return notifier >= 0;
    }

    void Forget(int watch)
    {
        const auto found = byWatch.find(watch);
        if (found == byWatch.end()) return;
        // Both maps are cleared together so that every path in watchByPath has a Folder in
        // byWatch.
        watchByPath.erase(found->second.path);
        byWatch.erase(found);
        inotify_rm_watch(notifier, watch);
    }

    void ForgetAll()
    {
        while (!byWatch.empty()) Forget(byWatch.begin()->first);
    }

    void Apply(const inotify_event& event)
    {
        // An overflowed queue has lost events, so no index can be trusted and every one is
        // dropped.
        if (event.mask & IN_Q_OVERFLOW) return ForgetAll();
        const auto found = byWatch.find(event.wd);
        if (found == byWatch.end()) return;
        if (event.mask & FolderGone) return Forget(event.wd);
        // Events about the watched folder itself carry no name.
        if (event.len == 0) return;
        const std::string name = event.name;
        FolderNames& names = found->second.names;
        // A rename inside the folder arrives as MOVED_FROM of the old name and MOVED_TO of the new
        // one.
        if (event.mask & (IN_CREATE | IN_MOVED_TO)) names.Add(name);
        if (event.mask & (IN_DELETE | IN_MOVED_FROM)) names.Remove(name);
    }

    // Brings every index up to date with what happened on disk since the last look-up.
    void Drain()
    {
        if (notifier < 0 || byWatch.empty()) return;
        // Aligned so that the event headers can be read in place.
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t length;
        // The loop ends when the non-blocking read reports nothing pending (-1) or returns 0.
        while ((length = read(notifier, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                Apply(*event);
                // Each record is a fixed header followed by len bytes of NUL-padded name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }
};

State& TheState()
{
    static State state;
    return state;
}

}  // namespace

bool FindInLargeFolder(const std::string& folder, const std::string& key, std::optional<std::string>& match)
{
    State& s = TheState();
    // Draining before the lookup makes the answer reflect every create or delete reported so far,
    // including another process's.
    s.Drain();
    const auto watch = s.watchByPath.find(folder);
    if (watch == s.watchByPath.end()) return false;
    // operator[] finds the Folder here because both maps are filled and erased together.
    match = s.byWatch[watch->second].names.Lowest(key);
    return true;
}

void IndexLargeFolder(const std::string& folder, size_t entries)
{
    State& s = TheState();
    // Small folders, a process without inotify and folders already indexed are left alone.
    if (entries < LargeFolderEntries || !s.Open() || s.watchByPath.count(folder)) return;
    // Watching before reading: whatever changes during the read arrives as events afterwards,
    // and applying them to names already read changes nothing.
    const int watch = inotify_add_watch(s.notifier, folder.c_str(), WatchedEvents);
    // The watch can fail, for example for a path that is not a directory or when the watch limit
    // is reached; the folder then stays unindexed.
    if (watch < 0) return;
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        inotify_rm_watch(s.notifier, watch);
        return;
    }
    Folder indexed{folder, {}};
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") indexed.names.Add(name);
    }
    closedir(dir);
    // The index becomes visible only after the whole folder has been read.
    s.watchByPath[folder] = watch;
    s.byWatch[watch] = std::move(indexed);
}

}  // namespace quorrin

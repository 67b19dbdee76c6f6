#include "delivery/ZipWriter.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <optional>

#include "delivery/ZipArchiveFile.h"
#include "delivery/ZipException.h"
#include "delivery/ZipFileSource.h"
#include "platform/MessagePump.h"

namespace quorrin {

namespace {

// libzip compresses everything inside zip_close and reports through these two callbacks; the
// work is split evenly between the entries, in order, which tells which file is being done.
struct WriteState {
    const std::vector<ZipSource>& sources;
    const ZipWriteObserver& observer;
    size_t current = SIZE_MAX;
    bool cancelled = false;
};

void OnProgress(zip_t*, double done, void* data)
{
    auto& state = *static_cast<WriteState*>(data);
    try {
        const size_t count = state.sources.size();
        const size_t index = std::min(count - 1, static_cast<size_t>(done * static_cast<double>(count)));
        if (index != state.current && state.observer.FileBegins) {
            state.current = index;
            state.observer.FileBegins(state.sources[index]);
        }
        if (state.observer.Advanced) state.observer.Advanced(done);
    } catch (...) {
        // A progress display that fails must not break the archive.
    }
}

int OnCancel(zip_t*, void* data)
{
    auto& state = *static_cast<WriteState*>(data);
    if (state.cancelled) return 1;
    try {
        ProcessMessages();
        if (state.observer.CancelRequested) state.cancelled = state.observer.CancelRequested();
    } catch (...) {
    }
    return state.cancelled ? 1 : 0;
}

// A wildcard over the archive's own folder names the archive too; it never goes into itself.
bool SameFile(const struct stat& a, const std::optional<struct stat>& b)
{
    return b && a.st_dev == b->st_dev && a.st_ino == b->st_ino;
}

std::optional<struct stat> StatOf(const std::string& nativePath)
{
    struct stat info;
    if (stat(nativePath.c_str(), &info) != 0) return std::nullopt;
    return info;
}

// A regular file is read through a source that knows its stat already; anything else through
// libzip's own file source, which finds out for itself what it can read.
zip_source_t* SourceOf(zip_t* archive, const ZipSource& source, const struct stat& info)
{
    if (S_ISREG(info.st_mode)) return ZipFileSourceOf(archive, source.NativePath, info);
    return zip_source_file(archive, source.NativePath.c_str(), 0, 0);
}

std::string ErrorText(zip_error_t* error)
{
    return zip_error_strerror(error);
}

zip_t* OpenArchive(const std::string& nativeArchive)
{
    zip_error_t opening;
    zip_error_init(&opening);
    zip_source_t* file = ZipArchiveFileSource(nativeArchive, &opening);
    zip_t* archive = file ? zip_open_from_source(file, ZIP_CREATE, &opening) : nullptr;
    const int code = zip_error_code_zip(&opening);
    zip_error_fini(&opening);
    if (archive) return archive;
    if (file) zip_source_free(file);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string text = ErrorText(&error);
    zip_error_fini(&error);
    throw ZipException("Cannot open \"" + nativeArchive + "\". " + text);
}

}  // namespace

ZipWriteResult AddToZip(const std::string& nativeArchive, const std::vector<ZipSource>& sources,
                        const ZipWriteObserver& observer)
{
    zip_t* archive = OpenArchive(nativeArchive);

    ZipWriteResult result;
    std::vector<ZipSource> added;
    const std::optional<struct stat> archiveFile = StatOf(nativeArchive);
    for (const ZipSource& source : sources) {
        const std::optional<struct stat> info = StatOf(source.NativePath);
        if (!info || SameFile(*info, archiveFile)) continue;
        zip_source_t* file = SourceOf(archive, source, *info);
        if (!file) continue;
        if (zip_file_add(archive, source.EntryName.c_str(), file, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS) < 0) {
            zip_source_free(file);
            continue;
        }
        added.push_back(source);
    }
    // Closing an archive without entries would delete the file.
    if (added.empty()) {
        zip_discard(archive);
        return result;
    }

    WriteState state{added, observer};
    zip_register_progress_callback_with_state(archive, 0.001, OnProgress, nullptr, &state);
    zip_register_cancel_callback_with_state(archive, OnCancel, nullptr, &state);
    if (zip_close(archive) != 0) {
        const std::string text = ErrorText(zip_get_error(archive));
        zip_discard(archive);
        if (state.cancelled) {
            result.Cancelled = true;
            return result;
        }
        throw ZipException("Cannot write \"" + nativeArchive + "\". " + text);
    }
    result.Added = static_cast<int32_t>(added.size());
    return result;
}

}  // namespace quorrin

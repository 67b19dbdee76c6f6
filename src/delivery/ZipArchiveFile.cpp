/*
 * Serves libzip the archive file through one callback. Reads use a descriptor opened at
 * ZIP_SOURCE_OPEN, read with pread at a tracked offset. Writes go to a temporary file beside the
 * archive: COMMIT_WRITE renames it over the archive, while ROLLBACK_WRITE or FREE deletes it.
 * Written bytes collect in one block string that is flushed with pwrite at its recorded start, so
 * a seek back inside the block changes only memory. Each failing command fills the shared
 * zip_error_t that ZIP_SOURCE_ERROR hands back, and FREE deletes the state.
 */
#include "delivery/ZipArchiveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace quorrin {

namespace {

// One mebibyte: BeginWrite reserves it, and Write flushes once the held block reaches it.
constexpr size_t kBlock = 1 << 20;

struct ArchiveFile {
    std::string path;
    zip_error_t error;

    // -1 while no descriptor is open; readSize is the size fstat gave at open, the end that SEEK
    // counts from.
    int readFd = -1;
    zip_uint64_t readSize = 0;
    zip_uint64_t readOffset = 0;

    std::string tempPath;
    int writeFd = -1;
    std::string block;           // bytes not yet on disk, from blockStart on
    zip_uint64_t blockStart = 0;
    zip_uint64_t position = 0;   // where the next write goes
    zip_uint64_t length = 0;     // bytes written so far, as far as the file reaches
};

// Returns -1, libzip's failure value for a callback; errno is read at call time, so callers pass 0
// where no system call failed.
zip_int64_t Fail(ArchiveFile& file, int code, int systemError = errno)
{
    zip_error_set(&file.error, code, systemError);
    return -1;
}

// pwrite may write less than asked, so the loop resumes where it stopped; an error or a zero-byte
// write ends it with false.
bool WriteAllAt(int fd, const char* data, size_t size, zip_uint64_t offset)
{
    while (size > 0) {
        const ssize_t written = pwrite(fd, data, size, static_cast<off_t>(offset));
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
        offset += static_cast<zip_uint64_t>(written);
    }
    return true;
}

// The block is cleared and blockStart advances whether or not the write succeeded; callers turn
// false into ZIP_ER_WRITE.
bool Flush(ArchiveFile& file)
{
    if (file.block.empty()) return true;
    const bool written = WriteAllAt(file.writeFd, file.block.data(), file.block.size(), file.blockStart);
    file.blockStart += file.block.size();
    file.block.clear();
    return written;
}

// A write inside or right after the block held goes into it; any other starts a new block.
zip_int64_t Write(ArchiveFile& file, const void* data, zip_uint64_t size)
{
    const zip_uint64_t blockEnd = file.blockStart + file.block.size();
    // Example: a block holds 0..500 and the header rewrite at 480 writes 30 bytes, so at is 480
    // and the block grows to 510; a write at 2000 instead flushes 0..500 and starts a new block
    // there.
    if (file.position < file.blockStart || file.position > blockEnd) {
        if (!Flush(file)) return Fail(file, ZIP_ER_WRITE);
        file.blockStart = file.position;
    }
    const size_t at = static_cast<size_t>(file.position - file.blockStart);
    if (file.block.size() < at + size) file.block.resize(at + size);
    std::copy_n(static_cast<const char*>(data), static_cast<size_t>(size), file.block.begin() + static_cast<std::ptrdiff_t>(at));
    file.position += size;
    file.length = std::max(file.length, file.position);
    // length keeps the farthest byte written, the end that SEEK_WRITE counts from.
    if (file.block.size() >= kBlock && !Flush(file)) return Fail(file, ZIP_ER_WRITE);
    return static_cast<zip_int64_t>(size);
}

// Permissions of the archive being replaced; a new archive gets what a created file gets.
mode_t PermissionsFor(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    // umask can only be read by setting it, so it is put straight back; a mask of 022 gives a new
    // archive 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

zip_int64_t BeginWrite(ArchiveFile& file)
{
    // mkostemp fills in the six X and creates the file with 0600, hence the fchmod; lying beside
    // the archive keeps the rename on one file system.
    std::string name = file.path + ".XXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return Fail(file, ZIP_ER_TMPOPEN);
    fchmod(fd, PermissionsFor(file.path));
    file.tempPath = std::move(name);
    file.writeFd = fd;
    file.block.clear();
    file.block.reserve(kBlock);
    file.blockStart = file.position = file.length = 0;
    return 0;
}

void DropTemporary(ArchiveFile& file)
{
    if (file.writeFd >= 0) close(file.writeFd);
    file.writeFd = -1;
    if (!file.tempPath.empty()) unlink(file.tempPath.c_str());
    file.tempPath.clear();
    file.block = {};
}

zip_int64_t CommitWrite(ArchiveFile& file)
{
    // The flush's errno is saved before close can change it.
    const bool flushed = Flush(file);
    const int systemError = errno;
    const bool closed = close(file.writeFd) == 0;
    file.writeFd = -1;
    if (!flushed || !closed) {
        DropTemporary(file);
        return Fail(file, ZIP_ER_WRITE, flushed ? errno : systemError);
    }
    // rename swaps the archive in one step; on failure the temporary is removed and the archive is
    // left as it was.
    if (rename(file.tempPath.c_str(), file.path.c_str()) != 0) {
        const int renameError = errno;
        DropTemporary(file);
        return Fail(file, ZIP_ER_RENAME, renameError);
    }
    // tempPath is cleared so that a later DropTemporary cannot unlink the name, which now belongs
    // to the archive.
    file.tempPath.clear();
    file.block = {};
    return 0;
}

zip_int64_t Stat(ArchiveFile& file, void* data, zip_uint64_t size)
{
    if (size < sizeof(zip_stat_t)) return Fail(file, ZIP_ER_INVAL, 0);
    struct stat info;
    // A missing archive is one libzip may create.
    if (stat(file.path.c_str(), &info) != 0) return Fail(file, ZIP_ER_READ);
    auto* result = static_cast<zip_stat_t*>(data);
    zip_stat_init(result);
    result->size = static_cast<zip_uint64_t>(info.st_size);
    result->mtime = info.st_mtime;
    result->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof(zip_stat_t);
}

zip_int64_t OpenForReading(ArchiveFile& file)
{
    file.readFd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.readFd < 0) return Fail(file, ZIP_ER_OPEN);
    struct stat info;
    if (fstat(file.readFd, &info) != 0) return Fail(file, ZIP_ER_READ);
    file.readSize = static_cast<zip_uint64_t>(info.st_size);
    file.readOffset = 0;
    return 0;
}

zip_int64_t Read(ArchiveFile& file, void* data, zip_uint64_t size)
{
    const ssize_t got = pread(file.readFd, data, size, static_cast<off_t>(file.readOffset));
    if (got < 0) return Fail(file, ZIP_ER_READ);
    file.readOffset += static_cast<zip_uint64_t>(got);
    return got;
}

zip_int64_t Seek(ArchiveFile& file, zip_uint64_t& offset, zip_uint64_t end, void* data, zip_uint64_t size)
{
    // Resolves libzip's seek arguments in data against the current offset and end; bad arguments
    // fill file.error and give a negative value.
    const zip_int64_t target = zip_source_seek_compute_offset(offset, end, data, size, &file.error);
    if (target < 0) return -1;
    offset = static_cast<zip_uint64_t>(target);
    return 0;
}

zip_int64_t Callback(void* state, void* data, zip_uint64_t size, zip_source_cmd_t command)
{
    auto& file = *static_cast<ArchiveFile*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN: return OpenForReading(file);
        case ZIP_SOURCE_READ: return Read(file, data, size);
        case ZIP_SOURCE_CLOSE:
            if (file.readFd >= 0) close(file.readFd);
            file.readFd = -1;
            return 0;
        case ZIP_SOURCE_SEEK: return Seek(file, file.readOffset, file.readSize, data, size);
        case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(file.readOffset);
        case ZIP_SOURCE_STAT: return Stat(file, data, size);
        case ZIP_SOURCE_BEGIN_WRITE: return BeginWrite(file);
        case ZIP_SOURCE_WRITE: return Write(file, data, size);
        case ZIP_SOURCE_SEEK_WRITE: return Seek(file, file.position, file.length, data, size);
        case ZIP_SOURCE_TELL_WRITE: return static_cast<zip_int64_t>(file.position);
        case ZIP_SOURCE_COMMIT_WRITE: return CommitWrite(file);
        case ZIP_SOURCE_ROLLBACK_WRITE:
            DropTemporary(file);
            return 0;
        case ZIP_SOURCE_REMOVE:
            return unlink(file.path.c_str()) == 0 ? 0 : Fail(file, ZIP_ER_REMOVE);
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&file.error, data, size);
        // Releases the read descriptor, any uncommitted temporary file and the error, then deletes
        // the state.
        case ZIP_SOURCE_FREE:
            if (file.readFd >= 0) close(file.readFd);
            DropTemporary(file);
            zip_error_fini(&file.error);
            delete &file;
            return 0;
        case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_WRITABLE;
        default: return Fail(file, ZIP_ER_OPNOTSUPP, 0);
    }
}

}  // namespace

// The source owns the state once it is made; when libzip cannot make it, the state is released
// here and error holds the reason.
zip_source_t* ZipArchiveFileSource(const std::string& nativePath, zip_error_t* error)
{
    auto* file = new ArchiveFile{};
    file->path = nativePath;
    zip_error_init(&file->error);
    zip_source_t* source = zip_source_function_create(Callback, file, error);
    if (!source) {
        zip_error_fini(&file->error);
        delete file;
    }
    return source;
}

}  // namespace quorrin

/*
 * A libzip source that reads one regular file using a stat taken beforehand. STAT and
 * GET_FILE_ATTRIBUTES answer from the saved size, time and mode. The file is opened at OPEN, read
 * sequentially with read and closed at CLOSE. The state lives until FREE deletes it.
 */
#include "delivery/ZipFileSource.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorrin {

namespace {

// Kept small: an archive of a hundred thousand photos holds one of these per photo.
struct FileSource {
    std::string path;
    zip_uint64_t size = 0;
    time_t mtime = 0;
    mode_t mode = 0;
    int fd = -1;
    // Bytes read since OPEN; with no seek offered, this is also the descriptor's position.
    zip_uint64_t offset = 0;
    zip_error_t error;
};

zip_int64_t Fail(FileSource& source, int code)
{
    zip_error_set(&source.error, code, errno);
    return -1;
}

// What libzip's own file source states: size, time, stored as is until libzip compresses it.
zip_int64_t Stat(const FileSource& source, void* data, zip_uint64_t length)
{
    if (length < sizeof(zip_stat_t)) return -1;
    auto* stat = static_cast<zip_stat_t*>(data);
    zip_stat_init(stat);
    stat->size = source.size;
    stat->mtime = source.mtime;
    // "Stored" and "unencrypted" describe the bytes this source hands out; libzip chooses the
    // entry's compression itself.
    stat->comp_method = ZIP_CM_STORE;
    stat->encryption_method = ZIP_EM_NONE;
    stat->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    return sizeof(zip_stat_t);
}

// Unix permissions in the upper half, and the DOS read-only bit for a file its owner cannot
// write: the attributes libzip's own file source gives.
zip_int64_t FileAttributes(const FileSource& source, void* data, zip_uint64_t length)
{
    if (length < sizeof(zip_file_attributes_t)) return -1;
    auto* attributes = static_cast<zip_file_attributes_t*>(data);
    zip_file_attributes_init(attributes);
    attributes->valid |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
    attributes->host_system = ZIP_OPSYS_UNIX;
    const auto mode = static_cast<zip_uint32_t>(source.mode);
    // Example: mode 0100644 has S_IWUSR, so bit 0 stays clear; mode 0100444 sets bit 0, read-only.
    attributes->external_file_attributes = (mode << 16) | ((mode & S_IWUSR) ? 0 : 1);
    return sizeof(zip_file_attributes_t);
}

zip_int64_t Read(FileSource& source, void* data, zip_uint64_t length)
{
    // Reading stops at the stat size: with size 1000, offset 900 and 4096 asked, 100 bytes are
    // read; at or past the size, wanted is 0, which signals end of data.
    const zip_uint64_t wanted = std::min(length, source.size - std::min(source.size, source.offset));
    if (wanted == 0) return 0;
    const ssize_t got = read(source.fd, data, wanted);
    if (got < 0) return Fail(source, ZIP_ER_READ);
    source.offset += static_cast<zip_uint64_t>(got);
    return got;
}

zip_int64_t Callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto& source = *static_cast<FileSource*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN:
            source.fd = open(source.path.c_str(), O_RDONLY | O_CLOEXEC);
            // Each OPEN starts from the beginning, so the file can be read again after a CLOSE.
            source.offset = 0;
            return source.fd < 0 ? Fail(source, ZIP_ER_OPEN) : 0;
        case ZIP_SOURCE_READ: return Read(source, data, length);
        case ZIP_SOURCE_CLOSE:
            if (source.fd >= 0) close(source.fd);
            source.fd = -1;
            return 0;
        case ZIP_SOURCE_STAT: return Stat(source, data, length);
        case ZIP_SOURCE_GET_FILE_ATTRIBUTES: return FileAttributes(source, data, length);
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&source.error, data, length);
        case ZIP_SOURCE_FREE:
            if (source.fd >= 0) close(source.fd);
            zip_error_fini(&source.error);
            delete &source;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // -1 ends the command list; no seek command is listed, so Read keeps only a running
            // offset.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                  ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
        default:
            zip_error_set(&source.error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
    }
}

}  // namespace

zip_source_t* ZipFileSourceOf(zip_t* archive, const std::string& nativePath, const struct stat& info)
{
    // fd starts at -1, so FREE closes nothing if the file was never opened.
    auto* source = new FileSource{nativePath, static_cast<zip_uint64_t>(info.st_size), info.st_mtime,
                                  info.st_mode, -1, 0, {}};
    zip_error_init(&source->error);
    zip_source_t* made = zip_source_function(archive, Callback, source);
    // The state was not taken over, so it is freed here; libzip's reason is in the archive's
    // error.
    if (!made) {
        zip_error_fini(&source->error);
        delete source;
    }
    return made;
}

}  // namespace quorrin

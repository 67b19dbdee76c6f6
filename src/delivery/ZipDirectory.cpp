/*
 * Opens an archive read-only with libzip and copies each entry's raw name, size and encryption
 * state into a ZipDirectory, together with the archive comment. The handle is then discarded
 * without anything being written. When libzip refuses the file, FindZipEndRecord decides which
 * message the operator gets.
 */
#include "delivery/ZipDirectory.h"

#include <zip.h>

#include "delivery/ZipEndRecord.h"
#include "delivery/ZipException.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

[[noreturn]] void ThrowNotAnArchive(const std::string& archiveName)
{
    throw ZipException("\"" + AnsiToUtf8(archiveName) + "\"\nis not a valid Zip file.");
}

// libzip says "not a zip archive" both when there is no end record and when the directory it
// points to is damaged; the operator is told which.
[[noreturn]] void ThrowOpenError(int code, const std::string& archiveName, const std::string& nativePath)
{
    switch (code) {
    case ZIP_ER_MULTIDISK:
        // Reached only when no end record was found, since ReadZipDirectory itself answers a
        // multi-disk file that has one.
        ThrowNotAnArchive(archiveName);
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_EOF:
        if (!FindZipEndRecord(nativePath)) ThrowNotAnArchive(archiveName);
        throw ZipException("Error reading CentralFileHeader.");
    default: {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // Any other code gets libzip's own text for it.
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ZipException("Cannot open file \"" + AnsiToUtf8(archiveName) + "\". " + text);
    }
    }
}

ZipEntry ReadEntry(zip_t* archive, zip_uint64_t index)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // ZIP_FL_ENC_RAW leaves the name bytes as stored, unconverted.
    if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &stat) != 0) {
        throw ZipException("Error reading CentralFileHeader.");
    }
    ZipEntry entry;
    entry.FileName = stat.name ? stat.name : "";
    for (char& c : entry.FileName) {
        if (c == '/') c = '\\';
    }
    entry.Size = stat.size;
    // An entry counts as encrypted only when libzip marks the method as known and it is not
    // ZIP_EM_NONE.
    entry.Encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    return entry;
}

}  // namespace

ZipDirectory ReadZipDirectory(const std::string& archiveName, const std::string& nativePath)
{
    int code = 0;
    zip_t* archive = zip_open(nativePath.c_str(), ZIP_RDONLY, &code);
    if (!archive && code == ZIP_ER_MULTIDISK) {
        // A disk of a spanned archive returns only its disk number, with no entries.
        if (const auto end = FindZipEndRecord(nativePath)) {
            ZipDirectory spanned;
            spanned.DiskNumber = end->DiskNumber;
            return spanned;
        }
    }
    if (!archive) ThrowOpenError(code, archiveName, nativePath);

    ZipDirectory directory;
    try {
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t index = 0; index < count; ++index) {
            directory.Entries.push_back(ReadEntry(archive, static_cast<zip_uint64_t>(index)));
        }
        int length = 0;
        const char* comment = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW);
        if (comment) directory.Comment.assign(comment, static_cast<size_t>(length));
    } catch (...) {
        zip_discard(archive);
        throw;
    }
    zip_discard(archive);
    return directory;
}

}  // namespace quorrin

/*
 * Adds files to a zip archive while keeping its read directory and an undo copy.
 * SetArchiveFileName comes first: it resets the cancel flag and the directory, checks the drive,
 * creates an empty archive when the file is absent and reads its directory. Add copies the archive
 * to a temporary file and lets RunAdd call AddToZip on the expanded FileSpecs, with progress
 * routed to the view. It restores the copy when the run was cancelled and removes it afterwards.
 */
#include "delivery/TZip.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "delivery/ZipException.h"
#include "delivery/ZipWriter.h"
#include "platform/Ansi.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

// Progress is a fraction scaled to this range: 0.5 done gives lround(32767.5) = 32768 of 65535.
constexpr int kProgressMaximum = 65535;

// An archive without entries is its end-of-central-directory record alone.
constexpr char kEmptyArchive[22] = {'P', 'K', 0x05, 0x06};

bool HasDriveLetter(const std::string& path)
{
    // "C:\data" matches; "./out.zip" and "1:x" do not, so only drive-letter paths get the drive
    // check.
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

void RequireUsableDrive(const std::string& path)
{
    if (HasDriveLetter(path) && !DirectoryExists(path.substr(0, 2) + "\\")) {
        throw ZipException("Unable to access the selected drive!");
    }
}

void CreateEmptyArchive(const std::string& path)
{
    std::ofstream file(ResolvePath(path), std::ios::binary);
    file.write(kEmptyArchive, sizeof kEmptyArchive);
    file.close();
    // The stream is tested after close, so a failed open, a failed write or a failed flush on
    // close all raise the error.
    if (!file) throw ZipException("Unable to create \n\"" + AnsiToUtf8(path) + "\"");
}

// A copy of the archive in the temporary folder, so that a cancelled add can be undone whatever
// the library left behind; "" when there is nothing to copy.
std::string BackUp(const std::string& archive)
{
    std::string backup = (std::filesystem::temp_directory_path() / "zzzXXXXXX").string();
    const int descriptor = mkstemp(backup.data());
    if (descriptor < 0) return "";
    // mkstemp has already created the file, which is why the copy below must overwrite it.
    close(descriptor);
    std::error_code error;
    std::filesystem::copy_file(archive, backup, std::filesystem::copy_options::overwrite_existing, error);
    // If the copy fails, the temporary file is removed and "" is returned, so the add goes on
    // without an undo copy.
    if (error) {
        std::filesystem::remove(backup, error);
        return "";
    }
    return backup;
}

}  // namespace

TZip::TZip(FormView* view) : view_(view ? view : &silentView_) {}

void TZip::SetArchiveFileName(const std::string& path)
{
    cancelled_ = false;
    directory_ = {};
    archiveFileName_ = path;
    // An empty name clears the archive; RunAdd then only reports that none is open.
    if (path.empty()) return;
    RequireUsableDrive(path);
    if (!FileExists(path)) CreateEmptyArchive(path);
    ReadDirectory();
}

void TZip::ReadDirectory()
{
    directory_ = {};
    if (archiveFileName_.empty()) return;
    directory_ = ReadZipDirectory(archiveFileName_, ResolvePath(archiveFileName_));
}

int32_t TZip::Add()
{
    const std::string archive = archiveFileName_.empty() ? "" : ResolvePath(archiveFileName_);
    const std::string backup = archive.empty() ? "" : BackUp(archive);
    auto dropBackup = [&] {
        std::error_code ignored;
        if (!backup.empty()) std::filesystem::remove(backup, ignored);
    };
    int32_t added = 0;
    try {
        added = RunAdd();
        // The pre-add copy is restored only when the run was cancelled. A failing restore throws
        // and is handled below.
        if (cancelled_ && !backup.empty()) {
            std::filesystem::copy_file(backup, archive, std::filesystem::copy_options::overwrite_existing);
        }
    } catch (...) {
        // The temporary copy is removed before the exception goes on; the archive is not restored
        // in that case.
        dropBackup();
        throw;
    }
    dropBackup();
    return added;
}

int32_t TZip::RunAdd()
{
    // These checks report through the view and return 0 instead of throwing, and they leave
    // FileSpecs in place.
    if (archiveFileName_.empty()) {
        view_->ShowMessage("A Zip file must be openned or created before\nAdding, Deleting or Extracting files.");
        return 0;
    }
    if (FileSpecs.empty()) {
        view_->ShowMessage("No files have been selected.");
        return 0;
    }
    if (directory_.DiskNumber != 0) {
        view_->ShowMessage("Cannot Add, Delete or Extract from a multiple disk Zip file...\n"
                           "Merge this Zip file onto the hard disk before retrying.");
        return 0;
    }
    cancelled_ = false;

    ZipWriteObserver observer;
    if (ShowProgressDialog) {
        observer.FileBegins = [this](const ZipSource& source) { view_->ProgressFileBegins(source.EntryName); };
        observer.Advanced = [this](double done) {
            view_->ProgressAdvanced(static_cast<int>(std::lround(done * kProgressMaximum)), kProgressMaximum);
        };
        observer.CancelRequested = [this] { return view_->ProgressCancelRequested(); };
        view_->ProgressOpened();
    }
    ZipWriteResult result;
    try {
        result = AddToZip(ResolvePath(archiveFileName_), ExpandFileSpecs(FileSpecs), observer);
    } catch (...) {
        // The progress dialog is closed before the exception leaves, so the view is not left
        // showing it.
        if (ShowProgressDialog) view_->ProgressClosed();
        throw;
    }
    if (ShowProgressDialog) view_->ProgressClosed();

    cancelled_ = result.Cancelled;
    // FileSpecs is cleared only after AddToZip returns, and the directory is read again only when
    // entries were added.
    FileSpecs.clear();
    if (result.Added > 0) ReadDirectory();
    return result.Added;
}

}  // namespace quorrin

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/FormView.h"
#include "delivery/ZipDirectory.h"

namespace quorrin {

// A ZIP archive that files are added to. Setting the archive's name opens it, creating an empty
// archive at once when no file has that name, and reads its directory. Add puts every file
// that FileSpecs names into it, under its file name without folders, while the view shows a
// progress window whose "&Cancel" button stops the add and leaves the archive as it was.
// Failures throw ZipException; an add without archive or without files tells the operator in a
// message box instead. Paths are Windows or native paths of the program (Windows-1252).
class TZip {
public:
    explicit TZip(FormView* view = nullptr);

    const std::string& ArchiveFileName() const { return archiveFileName_; }
    void SetArchiveFileName(const std::string& path);

    // Files to add: paths, or a folder followed by a wildcard ("c:\work\*.*").
    std::vector<std::string> FileSpecs;
    bool ShowProgressDialog = true;

    // Adds what FileSpecs names and empties it; returns how many files went in (0 when nothing
    // was done, also after a cancel).
    int32_t Add();

    // The archive's directory as last read.
    const std::vector<ZipEntry>& Entries() const { return directory_.Entries; }
    const std::string& Comment() const { return directory_.Comment; }

private:
    void ReadDirectory();
    int32_t RunAdd();

    FormView* view_;
    FormView silentView_;
    std::string archiveFileName_;
    ZipDirectory directory_;
    bool cancelled_ = false;
};

}  // namespace quorrin

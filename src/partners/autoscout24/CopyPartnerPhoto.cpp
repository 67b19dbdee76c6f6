#include "partners/autoscout24/CopyPartnerPhoto.h"

#include "app/TForm1.h"
#include "photos/PhotoName.h"
#include "photos/PhotoOnServer.h"
#include "photos/PhotoPathFromUrl.h"
#include "platform/Files.h"
#include "platform/FolderOfCopies.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

std::string StorePath(const TForm1& form, const std::string& relativePath)
{
    return form.PathImages + "\\" + relativePath;
}

// The copy's name comes from document fields; one holding a folder separator could place the
// copy outside the working folder, so it is refused like any other failed copy. Tells whether
// the source is a file, as FileExists would.
bool CopyIntoWorkFolder(const std::string& source, FolderOfCopies& workFolder,
                        const std::string& copyName)
{
    if (copyName.find_first_of("\\/") != std::string::npos) return FileExists(source);
    return workFolder.CopyInto(source, copyName).SourceIsFile;
}

void CheckPhotoFile(TForm1& form, const std::string& relativePath, const std::string& source,
                    bool sourceIsFile)
{
    if (!sourceIsFile) {
        form.WriteJournal("Pb Existence : " + relativePath);
        return;
    }
    if (!PhotoOnServer(form, relativePath)) {
        const std::string counted = "Update " + IntToStr(++form.Counters.PhotoUpdates) + " : ";
        form.WriteJournal(counted + relativePath);
        form.SetLabel2(counted + source);
    }
}

}  // namespace

void CopyPartnerPhoto(TForm1& form, FolderOfCopies& workFolder, int number,
                      const std::string& photoName, const std::string& reference)
{
    const std::string relativePath = PhotoPathFromUrl(photoName);
    const std::string source = StorePath(form, relativePath);
    // A failed copy is not reported itself; a photo missing from the store is, below.
    const bool sourceIsFile =
        CopyIntoWorkFolder(source, workFolder, reference + "_" + IntToStr(number) + ".jpg");
    form.SetLabel1("Image " + IntToStr(++form.Counters.PhotoCount) + " : " + source);
    CheckPhotoFile(form, relativePath, source, sourceIsFile);

    const std::string thumbnailPath = PhotoPathFromUrl(ThumbnailOf(photoName));
    const std::string thumbnail = StorePath(form, thumbnailPath);
    CheckPhotoFile(form, thumbnailPath, thumbnail, FileExists(thumbnail));
}

void CopyPartnerPhoto(TForm1& form, const std::string& workFolder, int number,
                      const std::string& photoName, const std::string& reference)
{
    FolderOfCopies folder(workFolder);
    CopyPartnerPhoto(form, folder, number, photoName, reference);
}

}  // namespace quorrin

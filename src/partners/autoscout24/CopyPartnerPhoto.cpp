#include "partners/autoscout24/CopyPartnerPhoto.h"

#include "app/TForm1.h"
#include "photos/PhotoOnServer.h"
#include "photos/PhotoPathFromUrl.h"
#include "platform/Ansi.h"
#include "platform/Files.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

std::string StorePath(const TForm1& form, const std::string& relativePath)
{
    return form.PathImages + "\\" + relativePath;
}

void CheckPhotoFile(TForm1& form, const std::string& relativePath, const std::string& source)
{
    if (!FileExists(source)) {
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

void CopyPartnerPhoto(TForm1& form, const std::string& workFolder, int number,
                      const std::string& photoName, const std::string& reference)
{
    const std::string relativePath = PhotoPathFromUrl(photoName);
    const std::string source = StorePath(form, relativePath);
    // A photo that cannot be copied is reported below as missing from the store.
    CopyFileTo(source, workFolder + "\\" + reference + "_" + IntToStr(number) + ".jpg", false);
    form.SetLabel1("Image " + IntToStr(++form.Counters.PhotoCount) + " : " + source);
    CheckPhotoFile(form, relativePath, source);

    const std::string thumbnailPath =
        PhotoPathFromUrl(ReplaceAllNoCase(photoName, ".jpg", "m.jpg"));
    CheckPhotoFile(form, thumbnailPath, StorePath(form, thumbnailPath));
}

}  // namespace quorrin

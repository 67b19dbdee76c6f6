/*
 * Syncs a photo and then its thumbnail, each with the same check. Whether the local file exists
 * and what the server answers pick one of three outcomes, and a file found on both sides is left
 * alone. The thumbnail's local path comes from the photo's local path, and its server name from
 * the photo name, by the same ".jpg" replacement.
 */
#include "photos/SyncPhoto.h"

#include "app/TForm1.h"
#include "photos/PhotoName.h"
#include "photos/PhotoOnServer.h"
#include "photos/RestorePhoto.h"
#include "photos/UploadPhoto.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

void ReportTransfer(TForm1& form, const std::string& kind, const std::string& local) {
    const std::string counted = kind + " " + IntToStr(++form.Counters.PhotoUpdates) + " : ";
    // The journal gets only the file name, while the label shows the whole local path.
    form.WriteJournal(counted + ExtractFileName(local));
    form.SetLabel2(counted + local);
}

// One file (photo or thumbnail); missingText is what "Pb Existence : " names.
void SyncFile(TForm1& form, const std::string& name, const std::string& local,
              const std::string& missingText) {
    form.SetLabel1("Image " + IntToStr(form.Counters.PhotoCount) + " : " + local);
    const bool localExists = FileExists(local);
    // The server is asked even when the local file exists, since an upload depends on its answer.
    const bool onServer = PhotoOnServer(form, name);
    if (!localExists && !onServer) {
        form.WriteJournal("Pb Existence : " + missingText);
    } else if (localExists && !onServer) {
        ReportTransfer(form, "Update", local);
        // The local file is both source and target, so it goes to the AAA/BB folder its own path
        // names.
        UploadPhoto(form, local, local);
    } else if (onServer && !localExists) {
        ReportTransfer(form, "Restore", local);
        RestorePhoto(form, name);
    }
}

}  // namespace

void SyncPhoto(TForm1& form, const std::string& name) {
    const std::string local = PhotoLocalPath(form.PathImages, name);
    SyncFile(form, name, local, name);
    const std::string thumbnailLocal = ThumbnailOf(local);
    // For the thumbnail, "Pb Existence" names only its file name, whereas for the photo it names
    // the whole photo name.
    SyncFile(form, ThumbnailOf(name), thumbnailLocal, ExtractFileName(thumbnailLocal));
}

}  // namespace quorrin

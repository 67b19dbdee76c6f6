#include "photos/UploadPhoto.h"

#include <exception>

#include "app/TForm1.h"
#include "delivery/FtpClient.h"
#include "photos/PhotoConnection.h"
#include "photos/PhotoName.h"
#include "photos/PhotoServerListings.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

void MakeRemoteDir(FtpClient& ftp, const std::string& folder) {
    try {
        ftp.MakeDir(folder);
    } catch (const std::exception&) {
        // Already there, most likely; the folder change that follows tells.
    }
}

// The photos of a new vehicle go to an AAA/BB folder that the server does not have yet.
void MoveToUploadFolder(TForm1& form, const std::string& relative, const std::string& folder) {
    try {
        MoveToPhotoFolder(form, folder);
        return;
    } catch (const std::exception&) {
    }
    const std::string first = "/" + form.paramRepertMarnoth + "/" + PhotoFirstFolder(relative);
    MakeRemoteDir(*form.IdFTP1, first);
    MakeRemoteDir(*form.IdFTP1, first + "/" + PhotoSecondFolder(relative));
    MoveToPhotoFolder(form, folder);
}

// The run's listings learn of the upload; a failed one may have left part of a file.
void StoreInFolder(TForm1& form, const std::string& source, const std::string& folder,
                   const std::string& fileName) {
    try {
        form.IdFTP1->Put(ResolvePath(source), fileName);
    } catch (const std::exception&) {
        PhotoListingsOf(form).RecordUpload(folder, fileName, false);
        throw;
    }
    PhotoListingsOf(form).RecordUpload(folder, fileName, true);
}

}  // namespace

void UploadPhoto(TForm1& form, const std::string& source, const std::string& target) {
    if (form.DryRun) {
        form.WriteJournal("Essai : " + source + Ansi(" n'est pas envoyé au serveur photos sous ") +
                          target);
        return;
    }
    try {
        OpenPhotoConnection(form, " - on connection");
    } catch (const std::exception&) {
        return;
    }
    try {
        form.SetLabel2(target + " - on transfer");
        const std::string relative = ReplaceAllNoCase(target, form.PathImages + "\\", "");
        const std::string folder = PhotoRemoteFolder(form.paramRepertMarnoth, relative);
        MoveToUploadFolder(form, relative, folder);
        StoreInFolder(form, source, folder, ExtractFileName(target));
    } catch (const std::exception&) {
        // The "Update" journal line already counts the attempt.
    }
}

}  // namespace quorrin

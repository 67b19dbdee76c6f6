/*
 * Downloads one photo from the photo server into the local store, or only journals it on a dry
 * run. The local AAA and BB folders are made first, outer before inner. Then the connection moves
 * to the remote AAA/BB folder and the file is fetched to its local path.
 */
#include "photos/RestorePhoto.h"

#include <exception>

#include "app/TForm1.h"
#include "delivery/FtpClient.h"
#include "photos/PhotoConnection.h"
#include "photos/PhotoName.h"
#include "platform/Ansi.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

void CreateDirIfMissing(const std::string& folder) {
    if (!DirectoryExists(folder)) CreateDir(folder);
}

}  // namespace

void RestorePhoto(TForm1& form, const std::string& name) {
    if (form.DryRun) {
        form.WriteJournal("Essai : " + name + Ansi(" n'est pas rapatrié du serveur photos"));
        return;
    }
    try {
        OpenPhotoConnection(form, " - on connection");
    } catch (const std::exception&) {
        // With no connection there is nothing to restore, and nothing is reported.
        return;
    }
    try {
        form.SetLabel2(form.Label2 + " - on restore");
        const std::string first = form.PathImages + "\\" + PhotoFirstFolder(name);
        CreateDirIfMissing(first);
        // The inner folder can only be made inside the outer one, so this order matters.
        CreateDirIfMissing(first + "\\" + PhotoSecondFolder(name));
        MoveToPhotoFolder(form, PhotoRemoteFolder(form.paramRepertMarnoth, name));
        form.IdFTP1->Get(PhotoFileName(name), ResolvePath(PhotoLocalPath(form.PathImages, name)));
    } catch (const std::exception&) {
        // The "Restore" journal line already counts the attempt.
    }
}

}  // namespace quorrin

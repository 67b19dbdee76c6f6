#include "photos/PhotoConnection.h"

#include "app/TForm1.h"
#include "delivery/FtpClient.h"

namespace quorrin {

void OpenPhotoConnection(TForm1& form, const std::string& labelSuffix) {
    FtpClient& ftp = *form.IdFTP1;
    if (ftp.Connected()) return;
    form.SetLabel1(form.Label1 + labelSuffix);
    // Forgotten before connecting: a connection that fails half-way must not keep the folder of
    // an earlier one, or the next photo would skip its folder change.
    form.CurrentPhotoDir.clear();
    ftp.Host = form.paramServeurMarnoth;
    ftp.Username = form.paramUserMarnoth;
    ftp.Password = form.paramPasswordMarnoth;
    ftp.Connect();
    if (!form.paramRepertMarnoth.empty()) ftp.ChangeDir("/" + form.paramRepertMarnoth);
}

void MoveToPhotoFolder(TForm1& form, const std::string& folder) {
    if (folder != form.CurrentPhotoDir) form.IdFTP1->ChangeDir(folder);
    form.CurrentPhotoDir = folder;
}

}  // namespace quorrin

#include "photos/PhotoOnServer.h"

#include <exception>

#include "app/TForm1.h"
#include "delivery/FtpClient.h"
#include "photos/PhotoConnection.h"
#include "photos/PhotoName.h"

namespace quorrin {

bool PhotoOnServer(TForm1& form, const std::string& name) {
    bool present = !form.TestPhotoServer;
    try {
        OpenPhotoConnection(form, " - on connection " + name);
        MoveToPhotoFolder(form, PhotoRemoteFolder(form.paramRepertMarnoth, name));
        const bool dated = form.IdFTP1->FileDate(PhotoFileName(name)).has_value();
        if (form.TestPhotoServer) present = dated;
    } catch (const std::exception&) {
        // An unreachable server answers as the partner's setting says: nothing to test.
    }
    return present;
}

}  // namespace quorrin

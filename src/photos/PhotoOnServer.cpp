/*
 * Answers whether one photo file is on the photo server. After opening the connection it asks the
 * run's folder listings, and only when a listing cannot tell does it move to the photo's folder
 * and ask the server for the file's date. Any exception from connecting, listing or asking makes
 * the answer false.
 */
#include "photos/PhotoOnServer.h"

#include <exception>

#include "app/TForm1.h"
#include "delivery/FtpClient.h"
#include "photos/PhotoConnection.h"
#include "photos/PhotoName.h"
#include "photos/PhotoServerListings.h"

namespace quorrin {

namespace {

bool AskServerForFileDate(TForm1& form, const std::string& folder, const std::string& fileName)
{
    MoveToPhotoFolder(form, folder);
    // A date comes back only for an existing file, so having one is the answer.
    return form.IdFTP1->FileDate(fileName).has_value();
}

}  // namespace

bool PhotoOnServer(TForm1& form, const std::string& name)
{
    // Untested, every photo counts as present: there is nothing to ask.
    if (!form.TestPhotoServer) return true;
    try {
        OpenPhotoConnection(form, " - on connection " + name);
        const std::string folder = PhotoRemoteFolder(form.paramRepertMarnoth, name);
        const std::string fileName = PhotoFileName(name);
        switch (PhotoListingsOf(form).Presence(*form.IdFTP1, folder, fileName)) {
            case PhotoFolderIndex::Answer::Present: return true;
            case PhotoFolderIndex::Answer::Missing: return false;
            case PhotoFolderIndex::Answer::AskServer: return AskServerForFileDate(form, folder, fileName);
        }
    } catch (const std::exception&) {
        // An unreachable server has nothing on it.
    }
    return false;
}

}  // namespace quorrin

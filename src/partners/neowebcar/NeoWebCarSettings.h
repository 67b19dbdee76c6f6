#pragma once

#include <string>

namespace quorrin {

class TForm1;

// What the NeoWebCar export takes from [NEOWEBCAR] besides the connection edits.
struct NeoWebCarSettings {
    bool Send = true;             // upload and mail; off only when TestSend is exactly "0"
    std::string FeedFileName;     // idClient + ".csv", with no character a file name cannot hold
    std::string ExportFolderUrl;  // URLExport: where the partner downloads the uploaded feed
};

// Fills the connection edits and TestPhotoServer like every partner (FillConnectionEdits),
// then reads the rest of [NEOWEBCAR].
NeoWebCarSettings LoadNeoWebCarSettings(TForm1& form);

}  // namespace quorrin

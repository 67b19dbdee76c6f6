#pragma once

#include <optional>
#include <string>

namespace quorrin {

class TForm1;

// Built-in values of the four FTP keys ServeurFTP, User, PassWord and PathFTP of one section.
struct FtpDefaults {
    const char* ServeurFTP;
    const char* User;
    const char* PassWord;
    const char* PathFTP;
};

// A partner's built-in connection values: the photo server's ([Marnoth]) and the partner
// server's ([<PartnerName>]). SITAUTOPRO and LEBONCOIN have none of the latter: each of their
// gateway clients has its own section.
struct ConnectionDefaults {
    FtpDefaults PhotoServer;
    std::optional<FtpDefaults> PartnerServer;
};

ConnectionDefaults ConnectionDefaultsOf(const std::string& partnerName);

// TestPhotoServer from [<PartnerName>] TestFTPMarnoth: photo presence on the photo server is
// really tested unless the key is exactly "0".
void ReadTestPhotoServer(TForm1& form);

// The connection settings into the window's edits, for the running partner (form.PartnerName):
// [Marnoth] into the photo-server edits, [<PartnerName>] into the partner edits (not for the
// partners whose clients have their own servers), and ReadTestPhotoServer.
// Every network operation of the run takes its parameters from these edits.
void FillConnectionEdits(TForm1& form);

}  // namespace quorrin

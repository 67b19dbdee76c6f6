#pragma once

#include <string>

namespace quorrin {
class TForm1;
}  // namespace quorrin

namespace quorrin::gateway {

// The configuration section of one gateway client, [<PartnerName>-<CODECLIENT>]: its FTP
// account, the names of its feed and archive, and the city its key is made of. Windows-1252.
struct ClientSection {
    std::string ServeurFTP;
    std::string User;
    std::string PassWord;
    std::string PathFTP;
    std::string FileResult;     // the client's XML file
    std::string FileResultZip;  // its archive
    std::string InfoVille;
};

// Reads the client's section, with the gateway's defaults. The file names come from outside:
// every character a Windows file name cannot hold becomes "_", so that they always name a file
// of the working folder.
ClientSection ReadClientSection(const TForm1& form, const std::string& clientCode);

// The client's FTP account into the partner edits, where the delivery reads it.
void UseClientServer(TForm1& form, const ClientSection& section);

// `name` with "_" for every character a Windows file name cannot hold (\ / : * ? " < > |).
std::string WindowsFileName(const std::string& name);

}  // namespace quorrin::gateway

#pragma once

#include <string>

namespace quorrin {

class TForm1;

// The status texts that open the closing journal line.
inline constexpr const char* FtpTransferDone = "Transfert FTP OK : ";
inline constexpr const char* FtpConnectionFailed = "Transfert FTP : Erreur Connexion au serveur. ";  // connect, login or folder change
inline constexpr const char* FtpTransferFailed = "Transfert FTP : Erreur lors du transfert. ";      // upload

// Uploads one finished file (feed or archive; a Windows or native path) under its own file name
// to the partner's server through the window's IdFTP2, connecting with the partner edits
// (paramServeur, paramUser, paramPassword, paramRepert) unless it is connected already, and
// returns one of the status texts above. Connection and transfer failures never raise. Without keepConnection the connection is
// closed at the end, also after a failure.
std::string DeliverByFtp(TForm1& form, const std::string& filePath, bool keepConnection);

}  // namespace quorrin

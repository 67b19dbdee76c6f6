#pragma once

#include <string>

namespace quorrin {

class TForm1;

// The status texts that open the closing journal line.
inline constexpr const char* FtpTransferDone = "Transfert FTP OK : ";
inline constexpr const char* FtpConnectionFailed = "Transfert FTP : Erreur Connexion au serveur. ";  // connect, login or folder change
inline constexpr const char* FtpTransferFailed = "Transfert FTP : Erreur lors du transfert. ";      // upload
inline constexpr const char* FtpTransferTrial = "Essai, Transfert FTP non fait : ";                // --dry-run

// The file is on the partner's server, or would be but for a trial run.
bool DeliveryReached(const std::string& status);

// Uploads one finished file (feed or archive; a Windows or native path) under its own file name
// to the partner's server through the window's IdFTP2, connecting with the partner edits
// (paramServeur, paramUser, paramPassword, paramRepert) unless it is connected already, and
// returns one of the status texts above. Connection and transfer failures never raise. Without
// keepConnection the connection is closed at the end, also after a failure. A trial run connects
// to nothing: it journals what it would have sent. Every delivery goes into the run report.
std::string DeliverByFtp(TForm1& form, const std::string& filePath, bool keepConnection);

}  // namespace quorrin

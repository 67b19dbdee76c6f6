#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Uploads one finished file (feed or archive; a Windows or native path) under its own file name
// to the partner's server through the window's IdFTP2, connecting with the partner edits
// (paramServeur, paramUser, paramPassword, paramRepert) unless it is connected already, and
// returns the status text that opens the closing journal line:
//   "Transfert FTP OK : "
//   "Transfert FTP : Erreur Connexion au serveur. "  (connect, login or folder change failed)
//   "Transfert FTP : Erreur lors du transfert. "     (upload failed)
// Connection and transfer failures never raise. Without keepConnection the connection is
// closed at the end, also after a failure.
std::string DeliverByFtp(TForm1& form, const std::string& filePath, bool keepConnection);

}  // namespace quorrin

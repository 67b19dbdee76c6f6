#pragma once

#include <string>

namespace quorrin {

class TForm1;

// The end of a quoted-feed export: the feed file, packed alone into an archive and sent to the
// partner's server. Names are Windows-1252.

// Writes the feed text to the working folder twice, as baseName + "-" + the time formatted
// "yyyymmddhhnn" + ".csv" (kept) and as baseName + ".csv" (delivered), packs the delivered file
// alone into a fresh baseName + ".zip" (the run's ArchivePath), journals "Zip File : " and
// "Début Transfert : " with the archive, shows "Fichier <archive> créé" in the memo and
// restarts the journal. A feed that cannot be written ends the export. Returns the archive.
std::string PackQuotedFeed(TForm1& form, const std::string& baseName, const std::string& text);

// Sends the archive through the kept partner connection and journals the closing line: the
// status text, "Fichier VO actualisé sur site FTP : ", the archive's file name, " - ",
// VoCount, " VO" and closingTail.
void DeliverQuotedFeed(TForm1& form, const std::string& archivePath,
                       const std::string& closingTail);

}  // namespace quorrin

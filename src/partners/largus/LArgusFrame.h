#pragma once

#include <string>

#include "platform/DateTime.h"
#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// The steps every partner export shares, as the LArgus procedure uses them.

// Windir + "\TEMP\Quorrin", created (one level) when missing.
void CreateWorkingFolder();

// [Marnoth] and [LARGUS] connection settings into the window's edits; TestPhotoServer.
void LoadConnectionSettings(TForm1& form);

// Windir + [LARGUS] PathTemp.
std::string LArgusFolder(TForm1& form);

// Loads the export data document (a load error ends the export) and resets the run counters.
IXMLCursor OpenExportDocument(TForm1& form, const std::string& path);

// The vehicle's telephone and e-mail fields replaced by those of its site (id_Track in upper
// case) where they equal the site's; every matching site record is applied in document order.
void SubstituteSiteContacts(TForm1& form, const IXMLCursor& document, const IXMLCursor& vehicle,
                            const char* phoneField, const char* mailField);

// Windir + "\TEMP\Quorrin\" + "yyyymmddhhnn" + ".xml".
std::string DatedCopyPath(const DateTime& now);

// "Nb Photos Mises à jour : " + PhotoUpdates + " photos --- " when photos were updated.
void JournalPhotoUpdates(TForm1& form);

}  // namespace quorrin

/*
 * Reads the PVO client identifier from the form's ini file, and derives from it the feed's
 * temporary file path and its archive name.
 */
#include "partners/pvo/PvoSettings.h"

#include "app/ConnectionSettings.h"
#include "app/Defaults.h"
#include "app/TForm1.h"
#include "platform/Environment.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"

namespace quorrin {

std::string LoadPvoClientId(TForm1& form)
{
    FillConnectionEdits(form);
    // Returns defaults::pvo::idClient when the section holds no idClient.
    return form.Ini->ReadString(form.PartnerName, "idClient", defaults::pvo::idClient);
}

std::string PvoFeedPath(const std::string& idClient)
{
    return GetEnv("TEMP") + "\\" + SafeFileName(idClient) + ".txt";
}

std::string PvoArchiveName(const std::string& idClient)
{
    return SafeFileName(idClient) + ".zip";
}

}  // namespace quorrin

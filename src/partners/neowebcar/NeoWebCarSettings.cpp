#include "partners/neowebcar/NeoWebCarSettings.h"

#include <string_view>

#include "app/ConnectionSettings.h"
#include "app/Defaults.h"
#include "app/TForm1.h"
#include "platform/IniFile.h"

namespace quorrin {

namespace {

constexpr std::string_view kForbiddenInFileNames = "\\/:*?\"<>|";

// idClient comes from the configuration file and names a file of the working folder and a
// file on the web server: "..\x" must not lead anywhere else.
std::string FeedFileNameOf(std::string idClient)
{
    for (char& c : idClient)
        if (kForbiddenInFileNames.find(c) != std::string_view::npos) c = '_';
    return idClient + ".csv";
}

}  // namespace

NeoWebCarSettings LoadNeoWebCarSettings(TForm1& form)
{
    FillConnectionEdits(form);
    const IniFile& ini = *form.Ini;
    NeoWebCarSettings settings;
    settings.Send = ini.ReadString("NEOWEBCAR", "TestSend", defaults::neowebcar::TestSend) != "0";
    settings.FeedFileName =
        FeedFileNameOf(ini.ReadString("NEOWEBCAR", "idClient", defaults::neowebcar::idClient));
    settings.ExportFolderUrl =
        ini.ReadString("NEOWEBCAR", "URLExport", defaults::mail::ExportFolderUrl);
    return settings;
}

}  // namespace quorrin

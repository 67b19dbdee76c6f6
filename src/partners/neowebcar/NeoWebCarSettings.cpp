#include "partners/neowebcar/NeoWebCarSettings.h"

#include "app/ConnectionSettings.h"
#include "app/Defaults.h"
#include "app/TForm1.h"
#include "platform/FileNames.h"
#include "platform/IniFile.h"

namespace quorrin {

NeoWebCarSettings LoadNeoWebCarSettings(TForm1& form)
{
    FillConnectionEdits(form);
    const IniFile& ini = *form.Ini;
    NeoWebCarSettings settings;
    settings.Send = ini.ReadString("NEOWEBCAR", "TestSend", defaults::neowebcar::TestSend) != "0";
    // idClient names a file of the working folder and a file on the web server: "..\x" must
    // not lead anywhere else.
    settings.FeedFileName =
        SafeFileName(ini.ReadString("NEOWEBCAR", "idClient", defaults::neowebcar::idClient)) +
        ".csv";
    settings.ExportFolderUrl =
        ini.ReadString("NEOWEBCAR", "URLExport", defaults::mail::ExportFolderUrl);
    return settings;
}

}  // namespace quorrin

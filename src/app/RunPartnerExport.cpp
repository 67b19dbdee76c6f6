#include "app/Defaults.h"
#include "app/NetworkTimeoutSettings.h"
#include "app/PartnerRoutes.h"
#include "app/TForm1.h"
#include "platform/Ansi.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

namespace quorrin {

void TForm1::RunPartnerExport(const std::string& name)
{
    const std::string upperName = AnsiUpperCase(name);
    PartnerKey = AnsiLowerCase(name);
    PartnerName.clear();

    IniPath = ProgramFolder + "/Quorrin.ini";
    if (!FileExists(IniPath)) WriteJournal(Ansi("Fichier INI non trouvé : ") + IniPath);
    Ini = std::make_unique<IniFile>(IniPath);
    ReadOptions();

    const PartnerRoute* route = FindPartnerRoute(upperName);
    if (route) PartnerName = upperName;
    Button1Visible = PartnerName.empty();
    CBExportVisible = PartnerName.empty();
    Caption = Ansi("Export des données pour ") + upperName;
    BoxServerCaption = "Connexion FTP pour " + upperName + " : ";
    ControlsChanged();
    if (!route) return;

    WriteJournal("");
    if (PartnerProcedureRunner) {
        PartnerProcedureRunner(*route);
    } else {
        route->Run(*this);
    }
}

void TForm1::ReadOptions()
{
    PathImages = Ini->ReadString("Options", "PathImages", defaults::options::PathImages);
    URLImages = Ini->ReadString("Options", "URLImages", defaults::options::URLImages);
    FiligraneListExport = AnsiLowerCase(Ini->ReadString(
        "Options", "FiligraneListExport", defaults::options::FiligraneListExport));
    SiteListExport = AnsiLowerCase(
        Ini->ReadString("Options", "SiteListExport", defaults::options::SiteListExport));
    ApplyFtpTimeouts(*this);
}

}  // namespace quorrin

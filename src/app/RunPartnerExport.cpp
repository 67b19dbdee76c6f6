#include "app/Defaults.h"
#include "app/NetworkTimeoutSettings.h"
#include "app/PartnerRoutes.h"
#include "app/RunLock.h"
#include "app/TForm1.h"
#include "app/WorkingFolder.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"
#include "platform/MessagePump.h"

namespace quorrin {

void TForm1::RunPartnerExport(const std::string& name)
{
    Report.Start = Now();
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

    TakeRunLock();
    WriteJournal("");
    if (PartnerProcedureRunner) {
        PartnerProcedureRunner(*route);
    } else {
        route->Run(*this);
    }
    if (DryRun) WriteJournal(Ansi("Essai terminé (--dry-run) : rien n'a quitté la machine"));
}

// Runs share the working folder and the image tool's step files: a run waits for the one before
// it, saying so in the memo only, since the journal may be the other run's. A window that runs a
// second export keeps the lock it has.
void TForm1::TakeRunLock()
{
    if (Lock) return;
    const int waitSeconds =
        StrToIntDef(Ini->ReadString("Options", "LockWait", defaults::options::LockWait), 600);
    PrepareWorkingFolder();
    Lock = std::make_unique<RunLock>(
        WorkingFolder(), waitSeconds,
        [&] {
            MemoAdd(Ansi("Une autre exportation est en cours : attente de sa fin (au plus ") +
                    IntToStr(waitSeconds) + " s)");
        },
        [] { ProcessMessages(); });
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

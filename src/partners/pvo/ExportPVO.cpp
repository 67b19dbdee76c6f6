#include "partners/pvo/ExportPVO.h"

#include "app/ClosingJournal.h"
#include "app/RunArchive.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/ExportDataDocument.h"
#include "data/FeedFileOutput.h"
#include "delivery/DeliverByFtp.h"
#include "delivery/TZip.h"
#include "partners/pvo/PvoFeed.h"
#include "partners/pvo/PvoSettings.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

// The PVO folder is only made to exist; nothing is written into it. The working folder holds
// the archive, so a fresh machine gets it with its parents.
void PrepareFolders()
{
    PrepareWorkingFolder();
    const std::string pvoFolder = WindowsSubfolder("\\TEMP\\PVO");
    if (!DirectoryExists(pvoFolder)) CreateDir(pvoFolder);
}

// A new archive holding the feed file and nothing else.
void PackFeed(TForm1& form, const std::string& archivePath, const std::string& feedPath)
{
    if (FileExists(archivePath)) DeleteFileAt(archivePath);
    TZip zip(&form.View());
    zip.SetArchiveFileName(archivePath);
    zip.FileSpecs.push_back(feedPath);
    zip.Add();
}

// Written after the journal's restart, so that the journal file keeps them with the outcome.
void JournalWarnings(TForm1& form, const std::vector<std::string>& warnings)
{
    for (const std::string& warning : warnings) form.WriteJournal(warning);
}

}  // namespace

void ExportPVO(TForm1& form)
{
    const DateTime runTime = Now();
    const std::string idClient = LoadPvoClientId(form);
    PrepareFolders();

    const PvoFeed feed = BuildPvoFeed(
        form, OpenExportDocument(exportdata::DocumentPath(exportdata::Folder, "PVO")), runTime);
    const std::string feedPath = PvoFeedPath(idClient);
    WriteAnsiStringToFile(feed.Text, feedPath);

    const std::string archivePath = ArchiveInWorkingFolder(form, PvoArchiveName(idClient));
    form.WriteJournal("Zip File : " + archivePath);
    PackFeed(form, archivePath, feedPath);
    form.MemoAdd("Fichier " + archivePath + Ansi(" créé"));
    JournalTransferStart(form, archivePath);
    RestartJournal(form);
    JournalWarnings(form, feed.Warnings);

    const std::string status = DeliverByFtp(form, archivePath, true);
    form.WriteJournal(status + Ansi("Fichier VO actualisé sur site FTP : ") +
                      ExtractFileName(archivePath) + " - " + IntToStr(form.Counters.VoCount) +
                      " VO");
    form.ExportDone = true;
}

}  // namespace quorrin

#include "partners/autoscout24/ExportAutoScout24.h"

#include "app/ClosingJournal.h"
#include "app/DatedNames.h"
#include "app/FolderGuard.h"
#include "app/RunArchive.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/ExportDataDocument.h"
#include "data/FeedFileOutput.h"
#include "delivery/DeliverByFtp.h"
#include "delivery/TZip.h"
#include "partners/autoscout24/AutoScout24Feed.h"
#include "partners/autoscout24/AutoScout24Settings.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/Paths.h"
#include "xml/XMLCursor.h"

namespace quorrin {

namespace {

// Both partners' folders exist whichever partner runs, so that either can share the other's.
// The configured working folder is created with its parents too: photo copies into a missing
// folder would fail unseen and leave the archive without photos.
void PrepareWorkFolder(TForm1& form, const std::string& workFolder)
{
    for (const char* folder : {"\\TEMP\\AS24", "\\TEMP\\VPN"})
        if (!DirectoryExists(WindowsSubfolder(folder)))
            CreateDir(WindowsSubfolder(folder));
    ForceDirectories(workFolder);
    ClearPartnerFolder(form, "[" + form.PartnerName + "] PathTemp", workFolder);
}

IXMLCursor LoadDocument(const std::string& partnerName)
{
    const char* partner = partnerName == "AUTOSCOUT24" ? "AutoScout24" : "VPN";
    return OpenExportDocument(exportdata::DocumentPath(exportdata::Folder, partner));
}

// The archive holds the feed file and every photo copy of the working folder.
void PackWorkFolder(TForm1& form, const std::string& archivePath, const std::string& workFolder)
{
    TZip zip(&form.View());
    if (FileExists(archivePath))
        DeleteFileAt(archivePath);
    zip.SetArchiveFileName(archivePath);
    zip.FileSpecs.push_back(workFolder + "\\*.*");
    zip.Add();
}

// The document is released when this returns: packing thousands of photos must not hold a
// large document in memory as well.
void WriteFeedAndDatedCopy(TForm1& form, const AutoScout24Settings& settings,
                           const std::string& workFolder, const DateTime& runTime)
{
    IXMLCursor document = LoadDocument(form.PartnerName);
    const std::string feed = BuildAutoScout24Feed(form, document, workFolder, settings.IdClient);
    WriteAnsiStringToFile(feed, workFolder + "\\" + settings.IdClient + ".csv");
    document->Save(DatedDocumentPath(runTime));
}

void ArchiveAndDeliver(TForm1& form, const std::string& workFolder, const std::string& idClient)
{
    const std::string archivePath = ArchiveInWorkingFolder(form, idClient + ".zip");
    form.WriteJournal("Zip File : " + archivePath);
    PackWorkFolder(form, archivePath, workFolder);
    form.MemoAdd("Fichier " + archivePath + Ansi(" créé"));
    JournalTransferStart(form, archivePath);
    RestartJournal(form);
    JournalUpdatedPhotos(form);
    const std::string status = DeliverByFtp(form, archivePath, true);
    form.WriteJournal(status + Ansi("Fichier VO actualisé sur site FTP : ") +
                      ExtractFileName(archivePath) + " - " + IntToStr(form.Counters.VoCount) +
                      " VO");
}

}  // namespace

void ExportAutoScout24(TForm1& form)
{
    const DateTime runTime = Now();
    const AutoScout24Settings settings = LoadAutoScout24Settings(form);
    const std::string workFolder = WindowsSubfolder(settings.PathTemp);
    PrepareWorkFolder(form, workFolder);

    WriteFeedAndDatedCopy(form, settings, workFolder, runTime);
    ArchiveAndDeliver(form, workFolder, settings.IdClient);
    form.ExportDone = true;
}

}  // namespace quorrin

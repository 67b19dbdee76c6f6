#include "partners/quotedfeeds/QuotedFeedDelivery.h"

#include "app/ClosingJournal.h"
#include "app/DatedNames.h"
#include "app/TForm1.h"
#include "app/WorkingFolder.h"
#include "data/FeedFileOutput.h"
#include "delivery/DeliverByFtp.h"
#include "delivery/TZip.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

// The quoted feeds spell the working folder Windir + "\Temp\Quorrin"; the folder is the same,
// and the journal lines show the archive's path as spelt so.
std::string FeedFolderPath(const std::string& name)
{
    return WindowsSubfolder("\\Temp\\Quorrin\\" + name);
}

// A fresh archive: nothing of an earlier run's archive may be sent again.
void PackAlone(TForm1& form, const std::string& archivePath, const std::string& feedPath)
{
    if (FileExists(archivePath)) DeleteFileAt(archivePath);
    TZip zip(&form.View());
    zip.SetArchiveFileName(archivePath);
    zip.FileSpecs.push_back(feedPath);
    zip.Add();
}

}  // namespace

std::string PackQuotedFeed(TForm1& form, const std::string& baseName, const std::string& text)
{
    const std::string datedName = DatedName(baseName + "-", "yyyymmddhhnn", Now(), ".csv");
    WriteAnsiStringToFile(text, FeedFolderPath(datedName));
    const std::string feedPath = FeedFolderPath(baseName + ".csv");
    WriteAnsiStringToFile(text, feedPath);

    form.ArchivePath = FeedFolderPath(baseName + ".zip");
    const std::string archivePath = form.ArchivePath;
    form.WriteJournal("Zip File : " + archivePath);
    PackAlone(form, archivePath, feedPath);
    form.MemoAdd("Fichier " + archivePath + Ansi(" créé"));
    JournalTransferStart(form, archivePath);
    RestartJournal(form);
    return archivePath;
}

void DeliverQuotedFeed(TForm1& form, const std::string& archivePath,
                       const std::string& closingTail)
{
    const std::string status = DeliverByFtp(form, archivePath, true);
    form.WriteJournal(status + Ansi("Fichier VO actualisé sur site FTP : ") +
                      ExtractFileName(archivePath) + " - " + IntToStr(form.Counters.VoCount) +
                      " VO" + closingTail);
}

}  // namespace quorrin

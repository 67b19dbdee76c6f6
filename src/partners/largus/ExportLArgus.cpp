#include "partners/largus/ExportLArgus.h"

#include "app/ClosingJournal.h"
#include "app/ConnectionSettings.h"
#include "app/DatedNames.h"
#include "app/Defaults.h"
#include "app/FolderGuard.h"
#include "app/SiteSubstitution.h"
#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "data/TextFiles.h"
#include "data/VehicleText.h"
#include "delivery/DeliverByFtp.h"
#include "partners/largus/ArgusFileName.h"
#include "partners/largus/ArgusLine.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"
#include "xml/XMLCursor.h"

namespace quorrin {

namespace {

void JournalConnectionSettings(TForm1& form)
{
    form.WriteJournal("Param Serveur : " + form.paramServeur);
    form.WriteJournal("Param Utilisateur : " + form.paramUser);
    // The journal is read by more people than the configuration file.
    form.WriteJournal("Param MDP : ********");
    form.WriteJournal(Ansi("Param Répertoire : ") + form.paramRepert);
}

// Windir + [LARGUS] PathTemp.
std::string LArgusFolder(const TForm1& form)
{
    return WindowsSubfolder(
        form.Ini->ReadString(form.PartnerName, "PathTemp", defaults::largus::PathTemp));
}

void WriteVehicleLine(TForm1& form, const IXMLCursor& vehicle, const std::string& folder)
{
    WriteField(vehicle, "Marque", NormaliseBrand(ReadField(vehicle, "Marque")));
    SubstituteSiteContacts(form, vehicle, "telephone", "email");
    const ArgusVehicle read = ReadArgusVehicle(form, vehicle);
    AppendLineToFile(folder + "\\" + ArgusCsvFileName(read.IdClient), ArgusLine(read));
}

// The folder lists names as this machine writes them (UTF-8); the journal is Windows-1252.
std::string JournalFileName(const std::string& listedName)
{
    return IsValidUtf8(listedName) ? Utf8ToAnsi(listedName) : listedName;
}

// Every CSV file of the folder, in name order, through one kept connection. The closing line
// carries the first failure, so that one lost file among several never reads as a success.
std::string DeliverCsvFiles(TForm1& form, const std::string& folder)
{
    std::string lastStatus;
    std::string firstFailure;
    for (const FolderEntry& file : ListFolder(folder + "\\*.csv")) {
        const std::string path = folder + "\\" + file.Name;
        form.WriteJournal("envoi fichier : " + folder + "\\" + JournalFileName(file.Name));
        lastStatus = DeliverByFtp(form, path, true);
        if (lastStatus != FtpTransferDone && firstFailure.empty()) firstFailure = lastStatus;
    }
    return firstFailure.empty() ? lastStatus : firstFailure;
}

}  // namespace

void ExportLArgus(TForm1& form)
{
    PrepareWorkingFolder();
    FillConnectionEdits(form);
    const std::string folder = LArgusFolder(form);
    ClearPartnerFolder(form, "[" + form.PartnerName + "] PathTemp", folder);
    ForceDirectories(folder);
    JournalConnectionSettings(form);

    const IXMLCursor document =
        OpenExportDocument(exportdata::DocumentPath(exportdata::FolderLowerInitial, "LArgus"));
    ResetRunCounters(form);
    IXMLCursor vehicles = SelectVehicles(form, document, "avant boucle");
    for (; !vehicles->Eof(); NextRecord(vehicles)) {
        ++form.Counters.VoCount;
        WriteVehicleLine(form, vehicles, folder);
    }
    const std::string voCount = IntToStr(form.Counters.VoCount);
    form.WriteJournal(Ansi("après boucle ") + voCount + Ansi(" VO traités"));

    const std::string status = DeliverCsvFiles(form, folder);
    document->Save(DatedDocumentPath(Now()));

    // The journal file of a LArgus run keeps only its outcome; the memo keeps everything.
    RestartJournal(form);
    JournalUpdatedPhotos(form);
    form.WriteJournal(Ansi("Fichier VO actualisé sur site FTP - ") + voCount + " VO - " + status);
    form.ExportDone = true;
}

}  // namespace quorrin

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FormView.h"
#include "app/RunCounters.h"
#include "app/RunReport.h"

namespace quorrin {

class FtpClient;
class IniFile;
class PhotoServerListings;
class RunLock;
class TXMLCursor;
struct PartnerRoute;

// The main window: the program-wide run state and the state of every control that the logic
// uses, without any widget. The Qt window and the console front end are views of it.
// Every string here is Windows-1252 bytes.
class TForm1 {
public:
    explicit TForm1(FormView* view = nullptr);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Window creation: formats, then the export when exactly one parameter is given.
    void FormCreate(const std::vector<std::string>& parameters);
    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    void RunPartnerExport(const std::string& name);
    // Lists the version block of the executable at filePath into the memo.
    void ShowVersionInfo(const std::string& filePath);
    // Status texts of the photo server (IdFTP1) and partner server (IdFTP2) connections.
    void IdFTP1Status(const std::string& line);
    void IdFTP2Status(const std::string& line);

    // The one reporting operation: a stamped line into the journal file and "-> " + it into the
    // memo; an empty text restarts the journal file.
    void WriteJournal(const std::string& text);
    // A journal line that monitoring should see: written to the journal and kept in the report.
    void WriteWarning(const std::string& text);
    // Lines that reach the memo only (FTP status texts, the syntax line, a few partner lines).
    void MemoAdd(const std::string& line);
    void MemoClear();
    void SetLabel1(const std::string& text);
    void SetLabel2(const std::string& text);
    // Tells the view that captions, edits or visibility changed.
    void ControlsChanged();

    FormView& View();

    // Where "Quorrin.ini" is looked for: the executable's folder.
    std::string ProgramFolder;
    // Calls the partner procedure of an accepted name; a test may put a recorder here instead.
    std::function<void(const PartnerRoute& route)> PartnerProcedureRunner;

    // The command-line parameters the window was created with.
    std::vector<std::string> Parameters;

    // Run state.
    std::string PartnerName;
    std::string PartnerKey;
    std::string IniPath;
    std::unique_ptr<IniFile> Ini;
    std::string PathImages;
    std::string URLImages;
    std::string FiligraneListExport;
    std::string SiteListExport;
    bool ExportDone = false;
    int32_t CloseTicks = 0;
    // A trial run (--dry-run): everything is built locally, nothing is sent.
    bool DryRun = false;
    RunReport Report;

    // Partner export frame state.
    RunCounters Counters;
    std::string ArchivePath;
    std::shared_ptr<TXMLCursor> CurrentSite;
    bool TestPhotoServer = false;
    // Remote folder the photo connection was last moved to; empty after a new connection.
    std::string CurrentPhotoDir;
    // What the run learnt of the photo server's folders from their listings.
    std::shared_ptr<PhotoServerListings> PhotoListings;
    // Appended to the first FTP delivery debug line: " - " + the client code while the client
    // feeds are delivered one by one, empty otherwise.
    std::string FtpDebugSuffix;

    // Controls.
    std::vector<std::string> CBExportItems;
    std::string CBExportText;
    bool Button1Visible = true;
    bool CBExportVisible = true;
    std::string Caption = "Form1";
    std::string BoxServerCaption = "Connexion FTP : ";
    std::vector<std::string> MemoLines;  // empty when the view writes lines out as they come
    std::string Label1;
    std::string Label2;
    std::string LbDateFormat;
    std::string LbTimeFormat;
    std::string paramServeur;
    std::string paramUser;
    std::string paramPassword;
    std::string paramRepert;
    std::string paramServeurMarnoth;
    std::string paramUserMarnoth;
    std::string paramPasswordMarnoth;
    std::string paramRepertMarnoth;

    // Held from the partner's acceptance to the end of the process: one run at a time.
    std::unique_ptr<RunLock> Lock;

    // Photo-hosting server connection and partner server connection.
    std::unique_ptr<FtpClient> IdFTP1;
    std::unique_ptr<FtpClient> IdFTP2;

private:
    void ReadOptions();
    void TakeRunLock();
    // An error that escapes an event goes to the standard error box; the window stays open.
    void ShowingErrors(const std::function<void()>& event);

    FormView* view_;
    FormView silentView_;
};

}  // namespace quorrin

/*
 * Holds the run state behind the main window and forwards every visible change to a FormView.
 * Events such as FormCreate and Button1Click run the export through ShowingErrors, so an escaping
 * exception is stored in Report.Error and shown instead of propagating. Journal lines go to the
 * journal file and to the memo. Memo lines are kept only while the view's KeepsMemoLines says so.
 * Without a given view, the member silentView_ receives the notifications; its default bodies
 * ignore them and keep the memo lines.
 */
#include "app/TForm1.h"

#include <exception>

#include "app/PartnerRoutes.h"
#include "app/RunLock.h"
#include "app/RunJournal.h"
#include "delivery/FtpClient.h"
#include "platform/Ansi.h"
#include "platform/Environment.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"
#include "platform/MessagePump.h"
#include "platform/VersionInfo.h"

namespace quorrin {

namespace {

// The number of ticks counted after ExportDone before the close request; the tick period is set by
// whatever drives Timer1Timer.
constexpr int32_t kCloseAfterTicks = 30;

}  // namespace

TForm1::TForm1(FormView* view)
    : ProgramFolder(ExecutableFolder()),
      CBExportItems{"ParuVendu", "AutoScout24",    "SitAutoPro", "TopAnnonces", "LeBonCoin",
                    "InfoPress", "AnnoncesJaunes", "AutoReflex", "LArgus",      "AxeCibles",
                    "NeoWebCar", "Rad1",           "VPN",        "PVO"},
      IdFTP1(std::make_unique<FtpClient>([this](const std::string& line) { IdFTP1Status(line); })),
      IdFTP2(std::make_unique<FtpClient>([this](const std::string& line) { IdFTP2Status(line); })),
      view_(view ? view : &silentView_)
{
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(const std::vector<std::string>& parameters)
{
    Parameters = parameters;
    // The system's own date and time formats are saved for the labels before the process-wide
    // formats are fixed to dd/mm/yyyy, hh:mm:ss and a space as the thousands separator.
    const FormatSettings system = SystemFormats();
    LbDateFormat = system.ShortDateFormat;
    LbTimeFormat = system.ShortTimeFormat;
    LoadSystemFormats();
    Formats().ShortDateFormat = "dd/mm/yyyy";
    Formats().ShortTimeFormat = "hh:mm:ss";
    Formats().ThousandSeparator = ' ';
    ControlsChanged();

    // Only exactly one parameter starts an export; no parameter, or several, writes the syntax
    // line instead.
    if (parameters.size() == 1) {
        ShowingErrors([&] { RunPartnerExport(parameters.front()); });
    } else {
        MemoAdd("Syntax : Quorrin \"option\"");
    }
}

void TForm1::Button1Click()
{
    if (CBExportText.empty()) return;
    ShowingErrors([&] { RunPartnerExport(CBExportText); });
}

void TForm1::Button2Click()
{
    MemoClear();
    ShowVersionInfo(ExecutablePath());
}

void TForm1::Timer1Timer()
{
    // CloseTicks grows only once the export is done. From the 30th tick onward, PostClose is
    // requested again on every tick, because nothing here resets the counter.
    if (ExportDone) ++CloseTicks;
    if (CloseTicks >= kCloseAfterTicks) View().PostClose();
    ProcessMessages();
}

void TForm1::ShowVersionInfo(const std::string& filePath)
{
    for (const auto& [name, value] : ReadVersionBlock(filePath)) MemoAdd(name + " : " + value);
}

void TForm1::IdFTP1Status(const std::string& line)
{
    MemoAdd(line);
}

void TForm1::IdFTP2Status(const std::string& line)
{
    MemoAdd(line);
}

void TForm1::WriteJournal(const std::string& text)
{
    const std::string path = JournalFilePath(PartnerName);
    // An empty text truncates the journal file and puts a bare "-> " into the memo, without a
    // stamp.
    if (text.empty()) {
        RestartJournalFile(path);
        MemoAdd("-> ");
        return;
    }
    const std::string line = JournalLine(text, Now());
    AppendJournalLine(path, line);
    MemoAdd("-> " + line);
}

void TForm1::WriteWarning(const std::string& text)
{
    WriteJournal(text);
    Report.Warnings.push_back(text);
}

void TForm1::MemoAdd(const std::string& line)
{
    if (View().KeepsMemoLines()) MemoLines.push_back(line);
    View().MemoLineAdded(line);
}

void TForm1::MemoClear()
{
    MemoLines.clear();
    View().MemoCleared();
}

void TForm1::SetLabel1(const std::string& text)
{
    Label1 = text;
    ControlsChanged();
}

void TForm1::SetLabel2(const std::string& text)
{
    Label2 = text;
    ControlsChanged();
}

void TForm1::ControlsChanged()
{
    View().ControlsChanged();
}

FormView& TForm1::View()
{
    return *view_;
}

void TForm1::ShowingErrors(const std::function<void()>& event)
{
    try {
        event();
    } catch (const std::exception& error) {
        // The message is converted to Windows-1252 so the report and the error box get the same
        // bytes as the rest of the run state.
        Report.Error = Utf8ToAnsi(error.what());
        View().ShowError(Report.Error);
    }
}

}  // namespace quorrin

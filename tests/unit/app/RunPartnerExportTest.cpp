/*
 * Checks how the form turns a partner name into a run. A typed name, in any letter case, is
 * upper-cased and looked up in the partner routes, the captions are set, and the partner's journal
 * is restarted. The configuration file is then read with default values, and the route is passed
 * to PartnerProcedureRunner. The fixture replaces that runner with one that only records the
 * route, so no partner export really runs. The tests also cover FormCreate's parameter count, the
 * process-wide date and time formats, and how errors escaping a procedure reach the view.
 */
#include <optional>
#include <regex>
#include <variant>

#include "FormFixture.h"
#include "app/PartnerRoutes.h"
#include "delivery/FtpClient.h"
#include "partners/annoncesjaunes/ExportAnnoncesJaunes.h"
#include "partners/autoscout24/ExportAutoScout24.h"
#include "partners/axecibles/ExportAxeCibles.h"
#include "partners/infopress/ExportInfoPress.h"
#include "partners/largus/ExportLArgus.h"
#include "partners/neowebcar/ExportNeoWebCar.h"
#include "partners/paruvendu/ExportParuVendu.h"
#include "partners/pvo/ExportPVO.h"
#include "partners/sitautopro/ExportSitAutoPro.h"
#include "partners/topannonces/ExportTopAnnonces.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"

namespace quorrin::test {
namespace {

using Procedure = std::variant<PlainPartnerProcedure, NamedPartnerProcedure>;

// Records the route instead of running a partner procedure.
class RunPartnerExportTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        // Each run overwrites the recorded route, so a test resets it before each case.
        form.PartnerProcedureRunner = [this](const PartnerRoute& route) { called = route; };
    }

    std::optional<PartnerRoute> called;
};

// Given is the name as typed, and Accepted is the upper-case name the form keeps. Argument is
// checked only for procedures that take a name.
struct DispatchCase {
    const char* Given;
    const char* Accepted;
    Procedure Expected;
    const char* Argument;
};

TEST_F(RunPartnerExportTest, EveryAcceptedNameInAnyCaseReachesItsProcedure)
{
    const DispatchCase cases[] = {
        {"paruvendu", "PARUVENDU", ExportParuVendu, "PARUVENDU"},
        {"ParuVendu", "PARUVENDU", ExportParuVendu, "PARUVENDU"},
        {"AutoReflex", "AUTOREFLEX", ExportParuVendu, "AUTOREFLEX"},
        {"axecibles", "AXECIBLES", ExportAxeCibles, ""},
        {"Rad1", "RAD1", ExportInfoPress, "Rad1"},
        {"rad1", "RAD1", ExportInfoPress, "Rad1"},
        {"LArgus", "LARGUS", ExportLArgus, ""},
        {"AUTOSCOUT24", "AUTOSCOUT24", ExportAutoScout24, ""},
        {"vpn", "VPN", ExportAutoScout24, ""},
        {"Pvo", "PVO", ExportPVO, ""},
        {"NeoWebCar", "NEOWEBCAR", ExportNeoWebCar, ""},
        {"sitautopro", "SITAUTOPRO", ExportSitAutoPro, ""},
        {"LeBonCoin", "LEBONCOIN", ExportSitAutoPro, ""},
        {"topannonces", "TOPANNONCES", ExportTopAnnonces, ""},
        {"infopress", "INFOPRESS", ExportInfoPress, "InfoPress"},
        {"INFOPRESS", "INFOPRESS", ExportInfoPress, "InfoPress"},
        {"AnnoncesJaunes", "ANNONCESJAUNES", ExportAnnoncesJaunes, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Given);
        called.reset();
        form.RunPartnerExport(c.Given);

        ASSERT_TRUE(called.has_value());
        EXPECT_EQ(called->Procedure, c.Expected);
        if (std::holds_alternative<NamedPartnerProcedure>(c.Expected)) {
            EXPECT_EQ(called->Argument, c.Argument);
        }
        EXPECT_EQ(form.PartnerName, c.Accepted);
        // The key keeps the typed name lower-cased, while the partner name is the upper-case
        // accepted one.
        EXPECT_EQ(form.PartnerKey, AnsiLowerCase(c.Given));
        EXPECT_FALSE(form.Button1Visible);
        EXPECT_FALSE(form.CBExportVisible);
        // The caption goes through Ansi because it contains an accented letter; the box caption is
        // plain text.
        EXPECT_EQ(form.Caption, Ansi("Export des données pour ") + c.Accepted);
        EXPECT_EQ(form.BoxServerCaption, std::string("Connexion FTP pour ") + c.Accepted + " : ");
        EXPECT_TRUE(std::filesystem::exists(Journal(c.Accepted)));
    }
}

TEST_F(RunPartnerExportTest, AcceptedNameRestartsItsJournalBeforeTheProcedureRuns)
{
    temp.Write("windows/TEMP/TessilonPVO.log", "lines of an earlier run\r\n");
    form.PartnerProcedureRunner = [this](const PartnerRoute&) {
        // Runs inside the procedure, to show that the earlier lines were removed before the
        // procedure started and that "-> " was already the last memo line.
        EXPECT_EQ(TempDir::Read(Journal("PVO")), "");
        EXPECT_EQ(form.MemoLines.back(), "-> ");
        called.emplace();
    };
    WriteIni("");

    form.RunPartnerExport("pvo");

    EXPECT_TRUE(called.has_value());
}

TEST_F(RunPartnerExportTest, UnknownNameShowsItsCaptionsAndChangesNothingElse)
{
    WriteIni("");
    form.RunPartnerExport("Foo");

    EXPECT_FALSE(called.has_value());
    // An unknown name is still upper-cased for the captions, but the partner name stays empty and
    // no journal folder is created.
    EXPECT_EQ(form.PartnerName, "");
    EXPECT_EQ(form.PartnerKey, "foo");
    EXPECT_EQ(form.Caption, Ansi("Export des données pour FOO"));
    EXPECT_EQ(form.BoxServerCaption, "Connexion FTP pour FOO : ");
    EXPECT_TRUE(form.Button1Visible);
    EXPECT_TRUE(form.CBExportVisible);
    EXPECT_TRUE(form.MemoLines.empty());
    EXPECT_FALSE(std::filesystem::exists(WindowsFolder()));
    // ExportDone never becomes true, so even 40 ticks request no close.
    for (int tick = 0; tick < 40; ++tick) form.Timer1Timer();
    EXPECT_EQ(view.CloseRequests, 0);
}

TEST_F(RunPartnerExportTest, WrongParameterCountGivesTheSyntaxLineOnly)
{
    for (const auto& parameters : {std::vector<std::string>{},
                                   std::vector<std::string>{"paruvendu", "pvo"}}) {
        SCOPED_TRACE(parameters.size());
        // A new form for each case, sharing the fixture's program folder and recording runner, so
        // the first case leaves no state behind for the second.
        TForm1 fresh(&view);
        fresh.ProgramFolder = form.ProgramFolder;
        fresh.PartnerProcedureRunner = form.PartnerProcedureRunner;
        view.Memo.clear();

        fresh.FormCreate(parameters);

        EXPECT_EQ(fresh.MemoLines, std::vector<std::string>{"Syntax : Quorrin \"option\""});
        EXPECT_EQ(view.Memo, fresh.MemoLines);
        EXPECT_EQ(fresh.IniPath, "");
        EXPECT_EQ(fresh.Ini, nullptr);
        // "Form1" is the untouched default caption, so no run was started.
        EXPECT_EQ(fresh.Caption, "Form1");
        EXPECT_FALSE(called.has_value());
        EXPECT_FALSE(std::filesystem::exists(WindowsFolder()));
    }
}

TEST_F(RunPartnerExportTest, OneParameterRunsTheExportInsideWindowCreation)
{
    WriteIni("");
    form.FormCreate({"LArgus"});

    ASSERT_TRUE(called.has_value());
    EXPECT_EQ(called->Procedure, Procedure(ExportLArgus));
    // These values are process-wide, so they remain after this form is gone.
    EXPECT_EQ(Formats().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(Formats().ShortTimeFormat, "hh:mm:ss");
    EXPECT_EQ(Formats().ThousandSeparator, ' ');
    EXPECT_FALSE(form.LbDateFormat.empty());
    EXPECT_FALSE(form.LbTimeFormat.empty());
}

// The labels show the formats the system had before the program put its own in place, even
// when an earlier window of the process has set them already.
TEST_F(RunPartnerExportTest, FormatLabelsShowTheSystemsOwnFormats)
{
    const char* former = std::getenv("LC_ALL");
    const std::optional<std::string> saved = former ? std::optional<std::string>(former) : std::nullopt;
    // LC_ALL=C fixes the system formats that the labels must show. Presetting the program's own
    // formats stands for an earlier window that already installed them.
    setenv("LC_ALL", "C", 1);
    Formats().ShortDateFormat = "dd/mm/yyyy";
    Formats().ShortTimeFormat = "hh:mm:ss";

    form.FormCreate({});

    // LC_ALL is restored before the checks, so later tests see the environment they started with.
    if (saved) setenv("LC_ALL", saved->c_str(), 1);
    else unsetenv("LC_ALL");
    EXPECT_EQ(form.LbDateFormat, "mm/dd/yy");
    EXPECT_EQ(form.LbTimeFormat, "hh:mm");
    EXPECT_EQ(Formats().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(Formats().ShortTimeFormat, "hh:mm:ss");
}

TEST_F(RunPartnerExportTest, MissingConfigurationFileIsJournalledAndTheRunGoesOnWithDefaults)
{
    form.RunPartnerExport("paruvendu");

    const std::string iniPath = form.ProgramFolder + "/Quorrin.ini";
    EXPECT_EQ(form.IniPath, iniPath);
    // The configuration is read before any partner journal exists, so the line goes to the journal
    // whose file name carries no partner name.
    const std::string journal = TempDir::Read(Journal(""));
    const std::regex line("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d - Fichier INI non trouv\xE9 : " +
                          iniPath + "\r\n");
    EXPECT_TRUE(std::regex_match(journal, line)) << journal;
    ASSERT_EQ(form.MemoLines.size(), 2u);
    // The memo shows the same line prefixed with "-> " and without the CRLF, followed by the "-> "
    // line written when the partner journal restarts.
    EXPECT_EQ(form.MemoLines[0] + "\r\n", "-> " + journal);
    EXPECT_EQ(form.MemoLines[1], "-> ");

    ASSERT_TRUE(called.has_value());
    // With no file, every option takes its default.
    EXPECT_EQ(form.PathImages, "c:\\projects\\krenna\\images");
    EXPECT_EQ(form.URLImages.substr(form.URLImages.size() - 8), "/marnoth");
    EXPECT_EQ(form.FiligraneListExport, ";leboncoin;autoscout24;axecibles;");
    EXPECT_EQ(form.SiteListExport, ";all;zerer;zidarav;");
}

TEST_F(RunPartnerExportTest, OptionsAreReadWithoutRegardToCaseAndListsLowerCased)
{
    WriteIni("[options]\n"
             "pathimages=d:\\Photos VO\n"
             "FILIGRANELISTEXPORT=;LeBonCoin;PVO;\n"
             "SiteListExport=;Zerer;\n");

    form.RunPartnerExport("pvo");

    // The option and key names match in any letter case. PathImages keeps its letter case and its
    // space, while the two lists are lower-cased.
    EXPECT_EQ(form.PathImages, "d:\\Photos VO");
    EXPECT_EQ(form.FiligraneListExport, ";leboncoin;pvo;");
    EXPECT_EQ(form.SiteListExport, ";zerer;");
    EXPECT_EQ(form.URLImages.substr(form.URLImages.size() - 8), "/marnoth");
    EXPECT_EQ(form.MemoLines, std::vector<std::string>{"-> "});
}

TEST_F(RunPartnerExportTest, TimeoutFTPSetsTheLimitsOfBothFtpConnections)
{
    WriteIni("[Options]\ntimeoutftp=8\n");

    form.RunPartnerExport("pvo");

    for (const FtpClient* ftp : {form.IdFTP1.get(), form.IdFTP2.get()}) {
        // Both connections get the value as their silence limit and half of it as their connect
        // limit: 8 gives 4 and 8.
        EXPECT_EQ(ftp->Timeouts.ConnectSeconds, 4);
        EXPECT_EQ(ftp->Timeouts.SilenceSeconds, 8);
    }
}

TEST_F(RunPartnerExportTest, EachRunOpensAFreshReaderOverTheFile)
{
    WriteIni("[Options]\nPathImages=first\n");
    // "Foo" names no partner, yet the options are still read, and the second run sees the
    // rewritten file.
    form.RunPartnerExport("Foo");
    WriteIni("[Options]\nPathImages=second\n");
    form.RunPartnerExport("Foo");

    EXPECT_EQ(form.PathImages, "second");
}

TEST_F(RunPartnerExportTest, ErrorEscapingTheProcedureGoesToTheErrorBoxAndTheWindowStays)
{
    WriteIni("");
    form.PartnerProcedureRunner = [](const PartnerRoute&) {
        throw Error("TXMLCursor.Load FileName[c:\\x.xml] does not exists");
    };

    form.FormCreate({"pvo"});

    EXPECT_EQ(view.Errors,
              std::vector<std::string>{"TXMLCursor.Load FileName[c:\\x.xml] does not exists"});
    // The run did not finish, so ExportDone stays false and the timer never closes the window.
    EXPECT_FALSE(form.ExportDone);
    for (int tick = 0; tick < 40; ++tick) form.Timer1Timer();
    EXPECT_EQ(view.CloseRequests, 0);
}

TEST_F(RunPartnerExportTest, ErrorMessageReachesTheViewAsWindowsText)
{
    WriteIni("");
    form.PartnerProcedureRunner = [](const PartnerRoute&) { throw Error("Échec d'écriture"); };
    form.CBExportText = "pvo";

    form.Button1Click();

    // The view receives the message converted with Ansi, not the UTF-8 text the error was built
    // from.
    EXPECT_EQ(view.Errors, std::vector<std::string>{Ansi("Échec d'écriture")});
}

TEST_F(RunPartnerExportTest, StartButtonRunsTheTypedNameAndDoesNothingWithoutOne)
{
    WriteIni("");
    // With an empty choice, nothing is read and no caption is set.
    form.Button1Click();
    EXPECT_FALSE(called.has_value());
    EXPECT_EQ(form.Ini, nullptr);
    EXPECT_EQ(form.Caption, "Form1");

    // Mixed letter case in the typed name still reaches the TopAnnonces route.
    form.CBExportText = "topAnnonces";
    form.Button1Click();
    ASSERT_TRUE(called.has_value());
    EXPECT_EQ(called->Procedure, Procedure(ExportTopAnnonces));
}

TEST_F(RunPartnerExportTest, PartnerChoiceListsTheFourteenPartnersInOrder)
{
    EXPECT_EQ(form.CBExportItems,
              (std::vector<std::string>{"ParuVendu", "AutoScout24", "SitAutoPro", "TopAnnonces",
                                        "LeBonCoin", "InfoPress", "AnnoncesJaunes", "AutoReflex",
                                        "LArgus", "AxeCibles", "NeoWebCar", "Rad1", "VPN", "PVO"}));
    for (const auto& item : form.CBExportItems) {
        // Every listed name, upper-cased, must have a route, so the list cannot offer a partner
        // that the run would reject.
        EXPECT_NE(FindPartnerRoute(AnsiUpperCase(item)), nullptr) << item;
    }
}

}  // namespace
}  // namespace quorrin::test

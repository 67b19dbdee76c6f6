/*
 * Runs SendMail against a real local SMTP server, then checks both the message received and the
 * ".eml" copy saved under windows/TEMP/VOMail. The fixture points Windir at a temporary folder and
 * writes a settings file into a program folder, named after the test executable. Start replaces
 * the server with a fresh one of the chosen mode and rewrites the settings with its port, while
 * Configure edits single settings lines. Tests then inspect the recipients, headers, body bytes,
 * memo and journal lines. Sending failures become "ERROR:" journal lines, and only an unreadable
 * port makes SendMail throw.
 */
#include "delivery/SendMail.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/TForm1.h"
#include "platform/Ansi.h"
#include "platform/Environment.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "support/MailText.h"
#include "support/SilentServer.h"
#include "support/SmtpServer.h"
#include "support/TempDir.h"
#include "unit/platform/ScopedEnv.h"

namespace quorrin {
namespace {

using test::MailBodyBytes;
using test::MailHeader;
using test::ReceivedMail;
using test::SmtpServer;
using test::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

constexpr const char* kLink = "http://www.sorbane.invalid/sorbane/export/TestExportNWC.csv";
constexpr const char* kSummary = "3 V\xE9hicules, 2 VN, 1 VD";  // Windows-1252

// Server, login, recipients and subject come from the StrInfoLog section; AuthType, the fallback
// TO and the BCC come from MAIL. The ${PORT} marker is replaced each time the file is written.
constexpr const char* kSettings =
    "[StrInfoLog]\r\n"
    "Host=127.0.0.1\r\n"
    "Port=${PORT}\r\n"
    "Username=mailer\r\n"
    "Password=secret\r\n"
    "SendTO=flux@neowebcar.invalid\r\n"
    "SendCC=copie@sorbane.invalid, direction@sorbane.invalid\r\n"
    "Subject=NeoWebCar : fichier pour mise \xE0 jour\r\n"
    "From=marketing@sorbane.invalid\r\n"
    "[MAIL]\r\n"
    "AuthType=\r\n"
    "TO=supervision@sorbane.invalid\r\n"
    "BCC=cache@sorbane.invalid\r\n";

// Lines of the settings above and what they become in one test.
using SettingChanges = std::vector<std::pair<std::string, std::string>>;

// Only the first occurrence is replaced. A missing search text fails the current test, but the
// text is returned unchanged so that the test can go on.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A NeoWebCar run's main window whose settings file points at a real local SMTP server.
class SendMailTest : public ::testing::Test {
protected:
    SendMailTest()
    {
        env.Set("Windir", (dir.Path() / "windows").string());
        std::filesystem::create_directories(dir.Path() / "windows" / "TEMP");
        std::filesystem::create_directories(dir.Path() / "program");
        form.ProgramFolder = (dir.Path() / "program").string();
        form.PartnerName = "NEOWEBCAR";
        Start(SmtpServer::Mode::Login);
    }

    // A fresh server of that mode, and the settings that point at it.
    void Start(SmtpServer::Mode mode)
    {
        // Each server gets its own numbered folder. Assigning the unique_ptr releases the previous
        // server before the settings are pointed at the new one.
        server = std::make_unique<SmtpServer>(dir.Path() / ("smtp" + std::to_string(++servers)), mode);
        Configure({});
    }

    // The settings file is named after this test program; it is written in upper case to show
    // that letter case does not count.
    void Configure(const SettingChanges& changes, const std::string& port = "")
    {
        // An empty port argument means the running server's port. A given port is written as it
        // is, even when it is not a number.
        std::string settings =
            Replace(kSettings, "${PORT}", port.empty() ? std::to_string(server->Port()) : port);
        for (const auto& [from, to] : changes) settings = Replace(settings, from, to);
        std::string name;
        // The name is upper-cased to show that a settings file is found whatever its letter case.
        for (char c : ExtractFileName(ExecutablePath())) name += static_cast<char>(std::toupper(c));
        dir.Write("program/" + name + ".INI", settings);
    }

    std::vector<std::string> JournalTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& line : form.MemoLines) {
            const size_t stamp = line.find(" - ");
            if (line.starts_with("-> ") && stamp != std::string::npos) texts.push_back(line.substr(stamp + 3));
        }
        return texts;
    }

    std::filesystem::path MailFolder() const { return dir.Path() / "windows" / "TEMP" / "VOMail"; }

    // The one ".eml" copy the call saved.
    std::string SavedCopy() const
    {
        // Exactly one .eml copy is expected. An empty string is returned when there is none, so
        // the comparison fails instead of reading a missing element.
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(MailFolder()))
            if (entry.path().extension() == ".eml") copies.push_back(entry.path());
        EXPECT_THAT(copies, SizeIs(1));
        return copies.empty() ? "" : TempDir::Read(copies.front());
    }

    ReceivedMail OnlyMail() const
    {
        const std::vector<ReceivedMail> mails = server->Mails();
        EXPECT_THAT(mails, SizeIs(1));
        return mails.empty() ? ReceivedMail{} : mails.front();
    }

    TempDir dir;
    test::ScopedEnv env;
    std::unique_ptr<SmtpServer> server;
    int servers = 0;
    TForm1 form;
};

TEST_F(SendMailTest, SendsWhatItSavedWithTheBlindCopyInTheEnvelopeOnly)
{
    // The BCC address is among the envelope recipients but appears nowhere in the message bytes.
    SendMail(form, kLink, kSummary);

    const ReceivedMail mail = OnlyMail();
    // The received bytes equal the saved copy, so the copy is exactly what was sent.
    EXPECT_EQ(mail.Bytes, SavedCopy());
    EXPECT_EQ(mail.Sender, "marketing@sorbane.invalid");
    EXPECT_THAT(mail.Recipients, ElementsAre("flux@neowebcar.invalid", "copie@sorbane.invalid",
                                             "direction@sorbane.invalid", "cache@sorbane.invalid"));
    EXPECT_EQ(MailHeader(mail.Bytes, "Bcc"), std::nullopt);
    EXPECT_EQ(mail.Bytes.find("cache@"), std::string::npos);
    EXPECT_EQ(MailHeader(mail.Bytes, "From"), "marketing@sorbane.invalid");
    EXPECT_EQ(MailHeader(mail.Bytes, "To"), "flux@neowebcar.invalid");
    EXPECT_EQ(MailHeader(mail.Bytes, "Cc"), "copie@sorbane.invalid, direction@sorbane.invalid");
    EXPECT_EQ(MailHeader(mail.Bytes, "Subject"),
              "NeoWebCar : fichier pour mise à jour - 3 Véhicules, 2 VN, 1 VD");
    // The body is sent as HTML in ISO-8859-15 with 8bit transfer, so the accented bytes travel
    // unencoded.
    EXPECT_THAT(mail.Bytes, HasSubstr("\r\nContent-Type: text/html;charset=iso-8859-15\r\n"
                                      "Content-Transfer-Encoding: 8bit\r\n\r\n"));
    EXPECT_EQ(MailBodyBytes(mail.Bytes),
              "<body>Bonjour,<br><br>ci-joint le lien vers le fichier de la <a href=\""
              "http://www.sorbane.invalid/sorbane/export/TestExportNWC.csv\">liste des "
              "v\xE9hicules au format CSV</a>, <br><br>Merci d'avance<br><br>Sinc\xE8res "
              "Salutations</body>\r\n");
    // A successful send writes no journal lines.
    EXPECT_THAT(JournalTexts(), IsEmpty());
}

TEST_F(SendMailTest, LogsInWithAuthLoginUnlessAuthenticationIsOff)
{
    SendMail(form, kLink, kSummary);
    EXPECT_THAT(server->Commands("AUTH"), ElementsAre("AUTH LOGIN"));

    Start(SmtpServer::Mode::Login);
    // Start gives a fresh server, so the AUTH commands of the first send are not counted here.
    Configure({{"AuthType=", "AuthType=none"}});
    SendMail(form, kLink, kSummary);
    EXPECT_THAT(server->Commands("AUTH"), IsEmpty());
    EXPECT_THAT(server->Mails(), SizeIs(1));
}

TEST_F(SendMailTest, SendsWithoutLoggingInToAServerThatOffersNoLogin)
{
    // Servers that offer only PLAIN, no authentication at all, or only HELO each receive the mail
    // without any AUTH command.
    for (const SmtpServer::Mode mode :
         {SmtpServer::Mode::PlainOnly, SmtpServer::Mode::NoAuth, SmtpServer::Mode::HeloOnly}) {
        Start(mode);
        SendMail(form, kLink, kSummary);
        EXPECT_THAT(server->Commands("AUTH"), IsEmpty()) << static_cast<int>(mode);
        EXPECT_THAT(server->Mails(), SizeIs(1)) << static_cast<int>(mode);
    }
    // This HELO count belongs to the last server started, the HELO-only one.
    EXPECT_THAT(server->Commands("HELO"), SizeIs(1));
    EXPECT_THAT(JournalTexts(), IsEmpty());
}

TEST_F(SendMailTest, AWrongPasswordIsJournalledWithTheServersReply)
{
    Configure({{"Password=secret", "Password=wrong"}});

    SendMail(form, kLink, kSummary);

    // The journal line begins with the server's 535 reply, and no mail is delivered.
    EXPECT_THAT(JournalTexts(), ElementsAre(StartsWith("ERROR: 535")));
    EXPECT_THAT(server->Mails(), IsEmpty());
}

TEST_F(SendMailTest, WithoutSendToTheMailGoesToTheSupervisorWithoutCopy)
{
    // With SendTO empty, the mail goes to the MAIL section's TO and the BCC, with no Cc header.
    // The memo line ends after the colon because the window has no parameters.
    Configure({{"SendTO=flux@neowebcar.invalid", "SendTO="}});

    SendMail(form, kLink, kSummary);

    const ReceivedMail mail = OnlyMail();
    EXPECT_THAT(mail.Recipients, ElementsAre("supervision@sorbane.invalid", "cache@sorbane.invalid"));
    EXPECT_EQ(MailHeader(mail.Bytes, "To"), "supervision@sorbane.invalid");
    EXPECT_EQ(MailHeader(mail.Bytes, "Cc"), std::nullopt);
    EXPECT_THAT(form.MemoLines, ElementsAre("Fin de traitement : "));
}

TEST_F(SendMailTest, AnEmptySummaryLeavesTheSubjectAsConfigured)
{
    SendMail(form, kLink, "");

    EXPECT_EQ(MailHeader(OnlyMail().Bytes, "Subject"), "NeoWebCar : fichier pour mise à jour");
}

TEST_F(SendMailTest, AnEmptyBlindCopySendsNoCopy)
{
    Configure({{"BCC=cache@sorbane.invalid", "BCC="}});

    SendMail(form, kLink, kSummary);

    EXPECT_THAT(OnlyMail().Recipients, ElementsAre("flux@neowebcar.invalid", "copie@sorbane.invalid",
                                                   "direction@sorbane.invalid"));
}

TEST_F(SendMailTest, ARefusedRecipientGivesOneErrorLineAndTheCopyStays)
{
    Configure({{"SendTO=flux@neowebcar.invalid", "SendTO=refused@neowebcar.invalid"}});

    SendMail(form, kLink, kSummary);

    // The refusal gives one journal line. The saved copy still names the refused address, and the
    // connection is closed with a single QUIT.
    EXPECT_THAT(JournalTexts(),
                ElementsAre("ERROR: 550 5.1.1 <refused@neowebcar.invalid>: Recipient address rejected"));
    EXPECT_THAT(server->Mails(), IsEmpty());
    EXPECT_THAT(SavedCopy(), HasSubstr("To: refused@neowebcar.invalid\r\n"));
    EXPECT_THAT(server->Commands("QUIT"), SizeIs(1));  // the connection was closed
}

TEST_F(SendMailTest, AServerThatCannotBeReachedGivesOneErrorLine)
{
    // The port is kept before the server is destroyed, so the settings point at a port where
    // nothing listens.
    const std::string port = std::to_string(server->Port());
    server.reset();
    Configure({}, port);

    SendMail(form, kLink, kSummary);

    EXPECT_THAT(JournalTexts(), ElementsAre(StartsWith("ERROR: Failed to connect to 127.0.0.1")));
    EXPECT_FALSE(SavedCopy().empty());
}

TEST_F(SendMailTest, AServerThatNeverAnswersGivesOneErrorLineOnceTheTimeOutHasPassed)
{
    const test::SilentServer silent;
    const std::string host = silent.Host();
    // The silent server accepts connections but never answers. TimeoutSMTP=4 goes into a new
    // Options section placed before StrInfoLog, and the port is the part of the host after its
    // last colon.
    Configure({{"[StrInfoLog]\r\n", "[Options]\r\nTimeoutSMTP=4\r\n[StrInfoLog]\r\n"}},
              host.substr(host.rfind(':') + 1));

    SendMail(form, kLink, kSummary);

    EXPECT_THAT(JournalTexts(), ElementsAre(StartsWith("ERROR: ")));
    EXPECT_FALSE(SavedCopy().empty());
}

TEST_F(SendMailTest, TheMemoKeepsOnlyTheClosingLines)
{
    form.MemoAdd("a line of the export");
    // The memo line written before the call is dropped. The third parameter is what follows "Fin
    // de traitement : ", and the second line names the To address.
    form.Parameters = {"neowebcar", "-x", "lot-42"};

    SendMail(form, kLink, kSummary);

    EXPECT_THAT(form.MemoLines, ElementsAre("Fin de traitement : lot-42",
                                            "mail envoy\xE9 \xE0 : flux@neowebcar.invalid"));
    // Mail.html exists after the send but is empty.
    EXPECT_EQ(TempDir::Read(MailFolder() / "Mail.html"), "");
}

TEST_F(SendMailTest, APortThatIsNoNumberStopsBeforeAnythingIsSavedOrSent)
{
    // The port "25x" is written unchanged into the settings file.
    Configure({}, "25x");

    try {
        SendMail(form, kLink, kSummary);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "'25x' is not a valid integer value");
    }
    // The error comes before the VOMail folder is created and before any command reaches the
    // server.
    EXPECT_FALSE(std::filesystem::exists(MailFolder()));
    EXPECT_THAT(server->Commands(), IsEmpty());
}

}  // namespace
}  // namespace quorrin

// The NeoWebCar export run by the real program against a local FTP server and a local SMTP
// server; the feed it uploads is compared byte for byte with the feed under golden/, written by
// hand from the partner's column table, and the mail it sends is read back from the server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/Installation.h"
#include "support/MailText.h"
#include "support/Placeholders.h"
#include "support/TempDir.h"
#include "support/TextLines.h"

namespace quorrin::test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const std::filesystem::path Golden =
    std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" / "integration" / "golden" / "neowebcar";

// Tuesday 10 March 2026, in week 10 of weeks that begin on Sunday: the week in the references.
constexpr const char* Clock = "2026-03-10 09:00:00";
constexpr const char* Stamp = "10/03/2026 09:00:00 - ";

constexpr const char* IniTemplate = R"([Options]
URLImages=http://photos.sorbane.invalid/marnoth
Debug=0
[NEOWEBCAR]
ServeurFTP=${PARTNER_SERVER}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=export
TestSend=${TEST_SEND}
URLExport=http://www.sorbane.invalid/sorbane/export/
[StrInfoLog]
Host=127.0.0.1
Port=${MAIL_PORT}
Username=mailer
Password=secret
SendTO=flux@neowebcar.invalid
SendCC=marketing@sorbane.invalid
From=marketing@sorbane.invalid
[MAIL]
TO=supervision@sorbane.invalid
BCC=copie@sorbane.invalid
)";

// One vehicle whose photos are its record's own: the smallest document there is.
constexpr const char* OneVehicle = R"(<?xml version="1.0" encoding="UTF-8"?>
<document>
  <DataVOS>
    <DataVO><idVO>1</idVO><idNVO>9</idNVO><TypeVO>1</TypeVO><RefSite>ZIDARAV</RefSite><RefExpo>ZIDARAV</RefExpo><StatutVD>VO</StatutVD><LienImage1>http://x.invalid/a.jpg</LienImage1></DataVO>
  </DataVOS>
  <LiensImagesS/>
  <LiensEquipementsS/>
</document>
)";

class NeoWebCarGolden : public ::testing::Test {
protected:
    NeoWebCarGolden()
    {
        installation.SetClock(Clock);
        std::filesystem::create_directories(installation.Ftp().Home() / "export");
        WriteIni({});
        installation.CopyDocument(Golden / "vehicles" / "ExpDatasNeoWebCar.xml",
                                  "ExpDatasNeoWebCar.xml");
    }

    // The settings above, with ${...} values other than the defaults.
    void WriteIni(const std::vector<std::pair<std::string, std::string>>& values)
    {
        std::string ini = IniTemplate;
        for (const auto& [name, value] : values) ini = Replace(ini, name, value);
        ini = Replace(Replace(ini, "${PARTNER_SERVER}", "${FTP}"), "${TEST_SEND}", "1");
        installation.WriteIni(Replace(ini, "${MAIL_PORT}", "${SMTP_PORT}"));
    }

    std::string FeedPath() const
    {
        return installation.Windir().string() + "\\Temp\\Quorrin\\TestExportNWC.csv";
    }

    Installation installation;
};

}  // namespace

TEST_F(NeoWebCarGolden, VehiclesGiveTheHandCheckedFeedAndTheMailLinksIt)
{
    const InstallationRun run = installation.Run("neowebcar");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string golden = TempDir::Read(Golden / "vehicles" / "TestExportNWC.csv");
    EXPECT_EQ(run.Received, (FileTree{{"export/TestExportNWC.csv", golden}}));
    EXPECT_EQ(run.Journal,
              std::string(Stamp) + "Fichier Transf\xE9r\xE9 par Mail : " + FeedPath() + "\r\n" +
                  Stamp +
                  "Transfert FTP OK : Fichier VO actualis\xE9 sur site FTP : 4 V\xE9hicules, "
                  "1 VN, 2 VD, 1 sans photo\r\n");

    const std::vector<ReceivedMail> mails = installation.Smtp().Mails();
    ASSERT_THAT(mails, SizeIs(1));
    EXPECT_THAT(mails[0].Recipients, ElementsAre("flux@neowebcar.invalid", "marketing@sorbane.invalid",
                                                 "copie@sorbane.invalid"));
    EXPECT_EQ(MailHeader(mails[0].Bytes, "Subject"),
              "NeoWebCar : fichier pour mise à jour - 4 Véhicules, 1 VN, 2 VD, 1 sans photo");
    EXPECT_THAT(mails[0].Bytes,
                HasSubstr("<a href=\"http://www.sorbane.invalid/sorbane/export/TestExportNWC.csv\">"));
    EXPECT_EQ(TempDir::Read(installation.Windir() / "TEMP" / "VOMail" / "20260310090000.eml"),
              mails[0].Bytes);
    const std::vector<std::string> memo = LinesWithoutCr(run.Memo);
    EXPECT_THAT(std::vector(memo.end() - 2, memo.end()),
                ElementsAre("Fin de traitement : ", "mail envoyé à : flux@neowebcar.invalid"));
}

TEST_F(NeoWebCarGolden, TheDatedCopyKeepsTheFilledPhotoSlots)
{
    const InstallationRun run = installation.Run("neowebcar");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string copy =
        TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" / "202603100900.xml");
    const std::string url = "http://photos.sorbane.invalid/marnoth/";
    EXPECT_THAT(copy, HasSubstr("<LienImage7>" + url + "201/01/peugeot-7.jpg</LienImage7>"));
    EXPECT_THAT(copy, Not(HasSubstr("peugeot-8.jpg")));
    EXPECT_THAT(copy, HasSubstr("<LienImage3>" + url + "202/01/citroen-1.jpg</LienImage3>"));
    EXPECT_THAT(copy, Not(HasSubstr("no-vehicle.jpg")));
    // The input document itself is left as it was.
    EXPECT_EQ(TempDir::Read(installation.DataFolder() / "ExpDatasNeoWebCar.xml"),
              TempDir::Read(Golden / "vehicles" / "ExpDatasNeoWebCar.xml"));
}

TEST_F(NeoWebCarGolden, OneVehicleIsCountedInTheSingular)
{
    installation.AddDocument("ExpDatasNeoWebCar.xml", OneVehicle);

    const InstallationRun run = installation.Run("neowebcar");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_THAT(run.Journal, HasSubstr("sur site FTP : 1 V\xE9hicule\r\n"));
    ASSERT_THAT(installation.Smtp().Mails(), SizeIs(1));
    EXPECT_EQ(MailHeader(installation.Smtp().Mails()[0].Bytes, "Subject"),
              "NeoWebCar : fichier pour mise à jour - 1 Véhicule");
}

TEST_F(NeoWebCarGolden, WithoutSendingTheFeedIsOnlyWritten)
{
    WriteIni({{"${TEST_SEND}", "0"}});

    const InstallationRun run = installation.Run("neowebcar");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_THAT(run.Received, IsEmpty());
    EXPECT_THAT(installation.Smtp().Commands(), IsEmpty());
    EXPECT_EQ(run.Journal,
              std::string(Stamp) + "Fichier Transf\xE9r\xE9 par Mail : " + FeedPath() + "\r\n");
    EXPECT_EQ(TempDir::Read(installation.Windir() / "TEMP" / "Quorrin" / "TestExportNWC.csv"),
              TempDir::Read(Golden / "vehicles" / "TestExportNWC.csv"));
}

TEST_F(NeoWebCarGolden, AFailedUploadIsAnnouncedToNobody)
{
    WriteIni({{"${PARTNER_SERVER}", "${UNUSED_FTP}"}});

    const InstallationRun run = installation.Run("neowebcar");

    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_THAT(installation.Smtp().Commands(), IsEmpty());
    EXPECT_THAT(LinesWithoutCr(run.Journal),
                ElementsAre(std::string(Stamp) + "Fichier Transf\xE9r\xE9 par Mail : " + FeedPath(),
                            std::string(Stamp) +
                                "Transfert FTP : Erreur Connexion au serveur. Fichier VO "
                                "actualis\xE9 sur site FTP : 4 V\xE9hicules, 1 VN, 2 VD, 1 sans photo",
                            std::string(Stamp) +
                                "Mail non envoy\xE9 : le fichier n'a pas \xE9t\xE9 transf\xE9r\xE9"));
}

TEST_F(NeoWebCarGolden, AMailThatIsRefusedIsJournalledAndTheExportFinishes)
{
    WriteIni({{"SendTO=flux@", "SendTO=refused@"}});

    const InstallationRun run = installation.Run("neowebcar");

    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_THAT(installation.Smtp().Mails(), IsEmpty());
    EXPECT_THAT(LinesWithoutCr(run.Journal).back(),
                HasSubstr(" - ERROR: 550 5.1.1 <refused@neowebcar.invalid>: Recipient address rejected"));
}

TEST_F(NeoWebCarGolden, AMailPortThatIsNoNumberEndsTheRunUnfinished)
{
    WriteIni({{"${MAIL_PORT}", "smtp"}});

    const InstallationRun run = installation.Run("neowebcar");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, HasSubstr("'smtp' is not a valid integer value"));
    EXPECT_THAT(run.Received, SizeIs(1));  // the upload came first
}

TEST_F(NeoWebCarGolden, AMissingDocumentEndsTheRunBeforeAnythingIsDelivered)
{
    std::filesystem::remove(installation.DataFolder() / "ExpDatasNeoWebCar.xml");

    const InstallationRun run = installation.Run("neowebcar");

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, HasSubstr("ExpDatasNeoWebCar.xml] does not exists"));
    EXPECT_THAT(run.Received, IsEmpty());
    EXPECT_THAT(installation.Smtp().Commands(), IsEmpty());
}

}  // namespace quorrin::test

// Photo presence on the photo server, answered from one listing per folder, against the answers
// of asking the server for each file's modification time: the same export, run once against a
// server that lists folders and once against one that does not, must journal, count, upload and
// restore exactly the same; a partner that does not test presence never asks at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/Installation.h"

namespace quorrin::test {

namespace {

const std::filesystem::path Document = std::filesystem::path(QUORRIN_SOURCE_DIR) / "tests" /
                                       "integration" / "golden" / "paruvendu" / "vehicles" /
                                       "ExpDatasParuVendu.xml";

constexpr const char* IniTemplate = R"([Options]
URLImages=http://www.photos.example/marnoth
Debug=0
[Marnoth]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=marnoth
[PARUVENDU]
ServeurFTP=${FTP}
User=${FTP_USER}
PassWord=${FTP_PASSWORD}
PathFTP=paruvendu
TestFTPMarnoth=)";

// Every case of the photo store: on both sides, only local (uploaded into a folder the server
// lacks), only on the server (restored), on neither side.
constexpr struct {
    const char* name;
    bool local;
    bool server;
} Photos[] = {
    {"201/02/clio-a", true, true},   {"201/02/clio-b", true, true},   {"201/02/clio-c", true, true},
    {"201/02/clio-d", true, true},   {"201/02/clio-e", true, true},   {"201/02/clio-f", true, true},
    {"201/02/clio-g", false, false}, {"299/09/vendu", false, true},   {"202/03/megane-a", true, false},
    {"202/03/megane-b", true, false},
};

struct PresenceRun {
    // Journal lines and files name the installation's temporary root as "<root>".
    InstallationRun run;
    FileTree localStore;
    std::vector<std::string> commands;
};

int Count(const std::vector<std::string>& commands, const std::string& verb)
{
    int count = 0;
    for (const std::string& command : commands) count += command.starts_with(verb + " ");
    return count;
}

std::map<std::string, int> ListingsPerFolder(const std::vector<std::string>& commands)
{
    std::map<std::string, int> folders;
    for (const std::string& command : commands) {
        if (command.starts_with("MLSD ")) ++folders[command.substr(5)];
    }
    return folders;
}

std::string WithoutRoot(std::string text, const std::filesystem::path& root)
{
    const std::string path = root.string();
    for (size_t at = text.find(path); at != std::string::npos; at = text.find(path, at))
        text.replace(at, path.size(), "<root>");
    return text;
}

PresenceRun Export(const std::string& testFlag, const std::vector<std::string>& refused = {})
{
    Installation installation;
    installation.SetClock("2026-02-12 10:00:00");
    installation.SetFtpOptions({.RefusedCommands = refused});
    installation.WriteIni(IniTemplate + testFlag + "\n");
    installation.CopyDocument(Document, "ExpDatasParuVendu.xml");
    for (const char* folder : {"paruvendu", "marnoth/201/02", "marnoth/299/09"})
        std::filesystem::create_directories(installation.Ftp().Home() / folder);
    for (const auto& photo : Photos) {
        for (const std::string& file : {std::string(photo.name) + ".jpg", std::string(photo.name) + "m.jpg"}) {
            if (photo.local) installation.AddFile("c/projects/krenna/images/" + file, "photo " + file);
            if (photo.server) installation.AddFile("ftp/marnoth/" + file, "photo " + file);
        }
    }
    PresenceRun result;
    result.run = installation.Run("paruvendu");
    result.run.Memo = WithoutRoot(result.run.Memo, installation.Root());
    result.run.Journal = WithoutRoot(result.run.Journal, installation.Root());
    result.localStore = ReadFileTree(installation.DriveC() / "projects" / "krenna" / "images");
    result.commands = installation.Ftp().Commands();
    return result;
}

std::vector<std::string> JournalLines(const std::string& memo)
{
    std::vector<std::string> lines;
    std::istringstream in(memo);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("-> ")) lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(PhotoPresenceModes, ListingsAnswerExactlyAsModificationTimesDo)
{
    const PresenceRun asked = Export("1", {"MLSD", "NLST"});
    const PresenceRun listed = Export("1");

    ASSERT_EQ(asked.run.ExitCode, 0) << asked.run.Errors;
    ASSERT_EQ(listed.run.ExitCode, 0) << listed.run.Errors;
    EXPECT_EQ(JournalLines(listed.run.Memo), JournalLines(asked.run.Memo));
    EXPECT_EQ(listed.run.Journal, asked.run.Journal);
    EXPECT_EQ(listed.run.Received, asked.run.Received);
    EXPECT_EQ(listed.localStore, asked.localStore);
    // The comparison means something: photos went both ways.
    EXPECT_TRUE(listed.run.Received.contains("marnoth/202/03/megane-bm.jpg"));
    EXPECT_TRUE(listed.localStore.contains("299/09/vendum.jpg"));

    // Files asked for one by one after one refused try of each listing command (the first file
    // of the folder that the server lacks is found missing by its folder change) ...
    EXPECT_EQ(Count(asked.commands, "MLSD") + Count(asked.commands, "NLST"), 2);
    EXPECT_EQ(Count(asked.commands, "MDTM"), 19);
    // ... against one listing per folder and no question about any single file.
    EXPECT_EQ(Count(listed.commands, "MDTM"), 0);
    EXPECT_EQ(ListingsPerFolder(listed.commands),
              (std::map<std::string, int>{{"/marnoth/201/02", 1}, {"/marnoth/202/03", 1},
                                          {"/marnoth/299/09", 1}}));
}

TEST(PhotoPresenceModes, UntestedPresenceAsksNothingAndConnectsOnlyToRestore)
{
    const PresenceRun untested = Export("0");

    ASSERT_EQ(untested.run.ExitCode, 0) << untested.run.Errors;
    EXPECT_EQ(Count(untested.commands, "MDTM"), 0);
    EXPECT_EQ(Count(untested.commands, "MLSD") + Count(untested.commands, "NLST"), 0);
    // Every photo counts as present on the server: only those missing locally are fetched.
    EXPECT_EQ(Count(untested.commands, "SIZE"), 4);  // four restores tried,
    EXPECT_EQ(Count(untested.commands, "RETR"), 2);  // two of them from files on the server
    EXPECT_EQ(Count(untested.commands, "STOR"), 1);  // the feed
    EXPECT_TRUE(untested.localStore.contains("299/09/vendum.jpg"));
    EXPECT_FALSE(untested.run.Received.contains("marnoth/202/03/megane-a.jpg"));
    const std::string journal = untested.run.Journal;
    EXPECT_NE(journal.find("Nb Photos Mises \xE0 jour : 4 photos --- "), std::string::npos) << journal;
}

}  // namespace quorrin::test

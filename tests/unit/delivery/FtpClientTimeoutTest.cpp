// Servers that stop answering: every operation ends with an error once its limit has passed,
// and the client knows it is no longer connected, so that the next operation connects anew.

#include "delivery/FtpClient.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Error.h"
#include "support/FtpServer.h"
#include "support/SilentServer.h"
#include "support/TempDir.h"

namespace quorrin {
namespace {

using test::FtpServer;
using test::SilentServer;
using test::TempDir;

// Short enough for a test, long enough for a loaded machine to connect.
constexpr NetworkTimeouts kShortLimits{.ConnectSeconds = 3, .SilenceSeconds = 2};

std::unique_ptr<FtpClient> ClientOf(const std::string& host)
{
    auto client = std::make_unique<FtpClient>();
    client->Host = host;
    client->Username = FtpServer::WriterUser;
    client->Password = FtpServer::Password;
    client->Timeouts = kShortLimits;
    return client;
}

TEST(FtpClientTimeoutTest, AServerThatNeverGreetsFailsTheConnection)
{
    SilentServer server;
    auto client = ClientOf(server.Host());
    EXPECT_THROW(client->Connect(), Error);
    EXPECT_FALSE(client->Connected());
}

TEST(FtpClientTimeoutTest, ASilentReplyOrAStalledTransferFailsTheOperation)
{
    struct Case {
        const char* title;
        FtpServer::Fault fault;
        std::function<void(FtpClient&, const std::filesystem::path& local)> operation;
    };
    const Case cases[] = {
        {"unanswered folder change", FtpServer::Fault::MuteFolderChanges,
         [](FtpClient& ftp, const std::filesystem::path&) { ftp.ChangeDir("photos"); }},
        {"download that never sends a byte", FtpServer::Fault::StallDownloads,
         [](FtpClient& ftp, const std::filesystem::path& local) {
             ftp.Get("photo.jpg", local.string());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        dir.Write("home/photo.jpg", "jpeg bytes");
        std::filesystem::create_directories(dir.Path() / "home" / "photos");
        FtpServer server(dir.Path() / "home", c.fault);
        auto client = ClientOf(server.Host());
        client->Connect();
        const std::filesystem::path local = dir.Path() / "photo.jpg";

        EXPECT_THROW(c.operation(*client, local), Error);
        EXPECT_FALSE(client->Connected());
        // A photo cut short must not pass for one that is there.
        EXPECT_FALSE(std::filesystem::exists(local));
    }
}

}  // namespace
}  // namespace quorrin

/*
 * Checks the form's close timer, its version listing and where FTP server replies go. The timer
 * counts ticks only after ExportDone is set. On the 30th counted tick it asks the view to close,
 * and it asks again on every tick after that. Both FTP connections send their server replies to
 * the memo lines and the view only, never to a journal.
 */
#include <algorithm>

#include "FormFixture.h"
#include "delivery/FtpClient.h"
#include "support/FtpServer.h"

namespace quorrin::test {
namespace {

using RunControlTest = FormFixture;

TEST_F(RunControlTest, TimerCountsOnlyOnceTheExportIsDone)
{
    // While ExportDone is false, ticks are ignored entirely.
    for (int tick = 0; tick < 100; ++tick) form.Timer1Timer();
    EXPECT_EQ(form.CloseTicks, 0);
    EXPECT_EQ(view.CloseRequests, 0);

    form.ExportDone = true;
    for (int tick = 0; tick < 29; ++tick) form.Timer1Timer();
    EXPECT_EQ(form.CloseTicks, 29);
    EXPECT_EQ(view.CloseRequests, 0);

    // This is the 30th counted tick, the first one to ask for a close.
    form.Timer1Timer();
    EXPECT_EQ(view.CloseRequests, 1);
    form.Timer1Timer();
    EXPECT_EQ(view.CloseRequests, 2);
}

TEST_F(RunControlTest, VersionButtonListsTheEightEntriesOfTheExecutable)
{
    form.MemoAdd("earlier line");
    // Only FileVersion and ProductVersion carry values here; the other six entries are listed with
    // empty values. The earlier line stays in front of them.
    form.ShowVersionInfo(QUORRIN_EXE);

    EXPECT_EQ(form.MemoLines,
              (std::vector<std::string>{"earlier line", "FileDescription : ", "CompanyName : ",
                                        "FileVersion : 1.15.7.30", "InternalName : ",
                                        "LegalCopyRight : ", "OriginalFileName : ",
                                        "ProductName : ", "ProductVersion : 1.0.0.0"}));
}

TEST_F(RunControlTest, VersionButtonOnAnExecutableWithoutVersionBlockLeavesTheMemoEmpty)
{
    // This test program carries no version block.
    form.MemoAdd("earlier line");
    form.Button2Click();

    // The earlier line is gone as well, so the memo is cleared even when there is nothing to list.
    EXPECT_TRUE(form.MemoLines.empty());
    EXPECT_TRUE(view.Memo.empty());
}

TEST_F(RunControlTest, ServerRepliesOfBothConnectionsGoToTheMemoOnly)
{
    FtpServer server(temp.Path() / "ftp");
    for (FtpClient* client : {form.IdFTP1.get(), form.IdFTP2.get()}) {
        client->Host = server.Host();
        client->Username = FtpServer::WriterUser;
        client->Password = FtpServer::Password;
        client->Connect();
    }

    const auto greetings = std::count_if(form.MemoLines.begin(), form.MemoLines.end(),
                                         [](const std::string& line) { return line.rfind("220", 0) == 0; });
    const auto logins = std::count_if(form.MemoLines.begin(), form.MemoLines.end(),
                                      [](const std::string& line) { return line.rfind("230", 0) == 0; });
    EXPECT_EQ(greetings, 2);
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(view.Memo, form.MemoLines);
    // No journal was written, because the Windows folder was never created.
    EXPECT_FALSE(std::filesystem::exists(WindowsFolder()));
}

}  // namespace
}  // namespace quorrin::test

/*
 * Checks the pure helpers that split a server setting into host and port, join a folder change
 * onto the current folder, and build percent-encoded ftp URLs.
 */
#include "delivery/FtpUrl.h"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

TEST(FtpUrlTest, ServerSettingMayCarryAPort)
{
    struct Case {
        std::string setting, host, port;
    };
    // Only digits after the colon are taken as a port. An empty or non-numeric suffix stays part
    // of the host, and port 21 is used.
    for (const Case& c : {Case{"ftp.example.net", "ftp.example.net", "21"},
                          Case{"127.0.0.1:2121", "127.0.0.1", "2121"},
                          Case{"ftp.example.net:", "ftp.example.net:", "21"},
                          Case{"host:ftp", "host:ftp", "21"}}) {
        const FtpAddress address = ParseFtpAddress(c.setting);
        EXPECT_EQ(address.Host, c.host) << c.setting;
        EXPECT_EQ(address.Port, c.port) << c.setting;
    }
}

TEST(FtpUrlTest, FolderChangesAreAbsoluteOrTakenFromTheCurrentFolder)
{
    struct Case {
        std::string current, change, result;
    };
    // A leading slash replaces the current folder; otherwise the change is appended after one
    // slash, and a trailing slash is dropped.
    for (const Case& c : {Case{"", "feeds", "feeds"}, Case{"", "/feeds/in", "/feeds/in"},
                          Case{"a/b", "c", "a/b/c"}, Case{"/a", "b/", "/a/b"},
                          Case{"/a", "/", "/"}, Case{"/", "x", "/x"}}) {
        EXPECT_EQ(JoinFtpFolder(c.current, c.change), c.result) << c.current << " + " << c.change;
    }
}

TEST(FtpUrlTest, NamesAreEncodedAndAbsoluteFoldersStartAtTheRoot)
{
    const FtpAddress address{"127.0.0.1", "2121"};
    EXPECT_EQ(FtpUrl(address, ""), "ftp://127.0.0.1:2121/");
    EXPECT_EQ(FtpUrl(address, "in box", "a#1 %.zip"), "ftp://127.0.0.1:2121/in%20box/a%231%20%25.zip");
    // An absolute folder starts with %2f after the host and port, so the path begins at the server
    // root rather than in the login folder. Blanks, # and % in names are percent-encoded.
    EXPECT_EQ(FtpUrl(address, "/photos/123", "x.jpg"), "ftp://127.0.0.1:2121/%2fphotos/123/x.jpg");
    EXPECT_EQ(FtpUrl(address, "/"), "ftp://127.0.0.1:2121/%2f/");
}

}  // namespace
}  // namespace quorrin

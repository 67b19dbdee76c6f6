/*
 * Tests ListingPrefetch against a local FTP test server. A prefetcher is built from an account,
 * the planned folders and a RefusedListings record, and Take hands over one RemoteFolder per
 * planned folder, holding a state and a FolderListing. The tests check that each planned folder is
 * listed once and handed over once, that an unreachable server gives no answer at all, and that a
 * refused MLSD is sent once before NLST serves every folder.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "photos/ListingPrefetch.h"
#include "support/FtpServer.h"
#include "support/TempDir.h"

namespace quorrin::test {
namespace {

class ListingPrefetchTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so temp exists before server asks for its path.
    ListingPrefetchTest() : server(temp.Path() / "server") {}

    ListingPrefetch::Server Account() const
    {
        return {server.Host(), FtpServer::ReaderUser, FtpServer::Password};
    }

    TempDir temp;
    FtpServer server;
    RefusedListings refused;
};

TEST_F(ListingPrefetchTest, EveryPlannedFolderIsListedOnceAndHandedOver)
{
    std::vector<std::string> folders;
    for (int folder = 0; folder < 12; ++folder) {
        const std::string name = "p/" + std::to_string(folder);
        temp.Write("server/" + name + "/a.jpg", "a");
        folders.push_back("/" + name);
    }
    // This folder has no files on the server, so its answer must come back with the Missing state
    // rather than be absent.
    folders.push_back("/missing");
    ListingPrefetch prefetch(Account(), folders, refused);

    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        auto listed = prefetch.Take(folder);
        ASSERT_TRUE(listed.has_value());
        if (folder == "/missing") {
            EXPECT_EQ(listed->state, RemoteFolder::State::Missing);
        } else {
            EXPECT_EQ(listed->state, RemoteFolder::State::Listed);
            EXPECT_EQ(listed->listing.Find("a.jpg"), FolderListing::Kind::File);
        }
    }
    // Handed over once: the walk lists again itself if it ever asks twice.
    EXPECT_FALSE(prefetch.Take(folders.front()).has_value());
    EXPECT_FALSE(prefetch.Take("/not/planned").has_value());
    std::map<std::string, int> listings;
    // The commands are counted by their whole text. Thirteen distinct MLSD lines, one per planned
    // folder including "/missing", each sent once, show that no folder was listed twice.
    for (const std::string& command : server.Commands("MLSD")) ++listings[command];
    EXPECT_EQ(listings.size(), folders.size());
    for (const auto& [command, count] : listings) EXPECT_EQ(count, 1) << command;
}

TEST_F(ListingPrefetchTest, AServerItCannotReachLeavesTheListingsToTheWalk)
{
    ListingPrefetch::Server unreachable = Account();
    // A host the prefetcher cannot connect to.
    unreachable.Host = FtpServer::UnusedHost();
    ListingPrefetch prefetch(unreachable, {"/p/0", "/p/1"}, refused);

    // Nothing here may pass for a missing folder.
    EXPECT_FALSE(prefetch.Take("/p/0").has_value());
    EXPECT_FALSE(prefetch.Take("/p/1").has_value());
}

TEST_F(ListingPrefetchTest, ARefusedListingCommandIsTriedOnlyOnce)
{
    TempDir otherTemp;
    FtpServer plain(otherTemp.Path() / "server", {.RefusedCommands = {"MLSD"}});
    for (int folder = 0; folder < 6; ++folder) otherTemp.Write("server/p/" + std::to_string(folder) + "/a.jpg", "a");
    ListingPrefetch prefetch({plain.Host(), FtpServer::ReaderUser, FtpServer::Password},
                             {"/p/0", "/p/1", "/p/2", "/p/3", "/p/4", "/p/5"}, refused);

    for (const char* folder : {"/p/0", "/p/1", "/p/2", "/p/3", "/p/4", "/p/5"}) {
        auto listed = prefetch.Take(folder);
        ASSERT_TRUE(listed.has_value());
        EXPECT_EQ(listed->listing.Find("a.jpg"), FolderListing::Kind::File);
    }
    // With six folders planned, MLSD is refused once and then never sent again, while NLST is sent
    // once per folder.
    EXPECT_EQ(plain.Commands("MLSD").size(), 1u);
    EXPECT_EQ(plain.Commands("NLST").size(), 6u);
}

}  // namespace
}  // namespace quorrin::test

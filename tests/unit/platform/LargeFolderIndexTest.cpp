/*
 * Checks the name index for a folder holding LargeFolderEntries files. The first ResolvePath in
 * such a folder builds the index, FindInLargeFolder answers from it, and a small folder gets none.
 * Later changes made straight on disk must show up in ResolvePath's answers.
 */
#include "platform/LargeFolderIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Paths.h"
#include "support/TempDir.h"

namespace quorrin {

namespace fs = std::filesystem;

// A folder past the indexing size: after the first look-up, names are answered from the index,
// which must follow every change made on disk, by this process or any other.
class LargeFolderIndexTest : public ::testing::Test {
protected:
    LargeFolderIndexTest()
    {
        for (size_t n = 0; n < LargeFolderEntries; ++n) temp.Write("big/photo_" + std::to_string(n) + ".jpg", "");
        // Looking up an absent name reads the folder once, so each test starts with the index
        // built.
        ResolvePath(Big("not-there-yet.jpg"));  // reads the folder and starts its index
    }

    std::string Big(const std::string& name) const { return (temp.Path() / "big" / name).string(); }
    std::string Resolved(const std::string& name) const { return fs::path(ResolvePath(Big(name))).filename().string(); }

    test::TempDir temp;
};

TEST_F(LargeFolderIndexTest, IndexesOnlyLargeFolders)
{
    std::optional<std::string> match;
    EXPECT_TRUE(FindInLargeFolder((temp.Path() / "big").string(), "photo_1.jpg", match));
    ASSERT_TRUE(match);
    EXPECT_EQ(*match, "photo_1.jpg");
    temp.Write("small/a.jpg", "");
    ResolvePath((temp.Path() / "small" / "B.jpg").string());
    EXPECT_FALSE(FindInLargeFolder((temp.Path() / "small").string(), "a.jpg", match));
}

TEST_F(LargeFolderIndexTest, FollowsFilesCreatedRenamedAndRemovedAfterIndexing)
{
    temp.Write("big/NewCopy.JPG", "");
    EXPECT_EQ(Resolved("newcopy.jpg"), "NewCopy.JPG");

    fs::rename(Big("NewCopy.JPG"), Big("Renamed.jpg"));
    // The old name is no longer found and comes back as typed.
    EXPECT_EQ(Resolved("newcopy.jpg"), "newcopy.jpg");
    EXPECT_EQ(Resolved("RENAMED.JPG"), "Renamed.jpg");

    fs::remove(Big("Renamed.jpg"));
    EXPECT_EQ(Resolved("RENAMED.JPG"), "RENAMED.JPG");
}

TEST_F(LargeFolderIndexTest, PrefersTheLowestCaseVariantAsTheScanDoes)
{
    temp.Write("big/Feed.csv", "");
    temp.Write("big/FEED.csv", "");
    // "FEED" wins because "E" sorts before "e" in byte order.
    EXPECT_EQ(Resolved("feed.CSV"), "FEED.csv");
}

TEST_F(LargeFolderIndexTest, ForgetsAFolderThatWasRemoved)
{
    fs::remove_all(temp.Path() / "big");
    temp.Write("big/Other.txt", "");
    // The folder is removed and made again, now holding only the new file, which is found under
    // its real case.
    EXPECT_EQ(Resolved("other.TXT"), "Other.txt");
}

}  // namespace quorrin

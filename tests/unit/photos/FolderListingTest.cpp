#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "photos/FolderListing.h"

namespace quorrin {
namespace {

using Kind = FolderListing::Kind;

TEST(FolderListingTest, MachineListingKnowsFilesFromFolders)
{
    FolderListing listing = ParseMachineListing(
        "type=file;size=22;modify=20240102030405; abcd.jpg\r\n"
        "Type=File;Size=3; Upper.jpg\r\n"
        "type=dir;modify=20240102030405; sub.jpg\r\n"
        "type=cdir; .\r\n"
        "type=OS.unix=slink:/x;size=1; link.jpg\r\n"
        "size=1; untyped.jpg\r\n"
        "type=file; with blank; and semicolon.jpg\r\n"
        "no-facts-line\n"
        "type=file; last-without-line-end.jpg");

    const struct {
        const char* name;
        std::optional<Kind> kind;
    } expected[] = {
        {"abcd.jpg", Kind::File},
        {"Upper.jpg", Kind::File},
        {"sub.jpg", Kind::Folder},
        {".", Kind::Folder},
        {"link.jpg", Kind::Other},
        {"untyped.jpg", Kind::Other},
        {"with blank; and semicolon.jpg", Kind::File},
        {"last-without-line-end.jpg", Kind::File},
        {"no-facts-line", std::nullopt},
        {"upper.jpg", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& entry : expected) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(listing.Find(entry.name), entry.kind);
    }
}

TEST(FolderListingTest, NameListingDropsFolderPartsAndCountsEveryNameAsAFile)
{
    FolderListing listing = ParseNameListing("abcd.jpg\r\n/www/marnoth/123/45/abcdm.jpg\r\n\r\nsub\n");

    EXPECT_EQ(listing.Find("abcd.jpg"), Kind::File);
    EXPECT_EQ(listing.Find("abcdm.jpg"), Kind::File);
    EXPECT_EQ(listing.Find("sub"), Kind::File);
    EXPECT_EQ(listing.Find(""), std::nullopt);
}

TEST(FolderListingTest, LetterCaseIsIgnoredOnlyWhenAskedTo)
{
    FolderListing listing = ParseNameListing("Photo-A.JPG\r\n");

    EXPECT_EQ(listing.Find("photo-a.jpg"), std::nullopt);
    EXPECT_TRUE(listing.HoldsIgnoringCase("photo-a.jpg"));
    EXPECT_FALSE(listing.HoldsIgnoringCase("photo-b.jpg"));
}

}  // namespace
}  // namespace quorrin

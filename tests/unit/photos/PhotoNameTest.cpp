/*
 * Tests the helpers that split a photo name by character position and build remote folders, local
 * paths, thumbnail names and store paths from URLs.
 */
#include <gtest/gtest.h>

#include "photos/PhotoName.h"
#include "photos/PhotoPathFromUrl.h"

namespace quorrin {
namespace {

struct NameCase {
    std::string name;
    std::string first;
    std::string second;
    std::string file;
};

TEST(PhotoName, SlicesFoldersAndFileByPosition)
{
    const std::string longBase(250, 'x');
    // The first folder is characters 0 to 2, the second 4 and 5, and the file starts at 7. So
    // "x.jpg" gives "x.j" and "g" with no file, and a 250-character base is cut to 200.
    const NameCase cases[] = {
        {"123/45/abcd.jpg", "123", "45", "abcd.jpg"},
        // The separators are not looked at: positions alone decide.
        {"123-45_abcd.jpg", "123", "45", "abcd.jpg"},
        {"x.jpg", "x.j", "g", ""},
        {"", "", "", ""},
        {"123/45/" + longBase, "123", "45", std::string(200, 'x')},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhotoFirstFolder(c.name), c.first);
        EXPECT_EQ(PhotoSecondFolder(c.name), c.second);
        EXPECT_EQ(PhotoFileName(c.name), c.file);
    }
}

TEST(PhotoName, BuildsRemoteFolderAndLocalPath)
{
    // The root is joined to both folders, with a leading and a trailing slash.
    EXPECT_EQ(PhotoRemoteFolder("www/marnoth", "123/45/abcd.jpg"), "/www/marnoth/123/45/");
    EXPECT_EQ(PhotoLocalPath("c:\\projects\\krenna\\images", "123/45/abcd.jpg"),
              "c:\\projects\\krenna\\images\\123\\45\\abcd.jpg");
}

TEST(PhotoName, ThumbnailReplacesEveryJpgWhateverItsCase)
{
    // Each ".jpg", in any case, becomes "m.jpg", so "a.jpg.jpg" gives "am.jpgm.jpg" and ".png"
    // stays as it is.
    EXPECT_EQ(ThumbnailOf("123/45/abcd.jpg"), "123/45/abcdm.jpg");
    EXPECT_EQ(ThumbnailOf("123/45/ABCD.JPG"), "123/45/ABCDm.jpg");
    EXPECT_EQ(ThumbnailOf("123/45/a.jpg.jpg"), "123/45/am.jpgm.jpg");
    EXPECT_EQ(ThumbnailOf("123/45/abcd.png"), "123/45/abcd.png");
}

TEST(PhotoPathFromUrl, DropsSchemeAndHostOfWwwUrlsOnly)
{
    // Only hosts beginning with www are cut; other values come back unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"http://www.photos.example/marnoth/123/45/abcd.jpg", "marnoth/123/45/abcd.jpg"},
        {"HTTP://WWW.PHOTOS.EXAMPLE/a.jpg", "a.jpg"},
        {"123/45/abcd.jpg", "123/45/abcd.jpg"},
        {"http://photos.example/marnoth/a.jpg", "http://photos.example/marnoth/a.jpg"},
        {"http://ww", "http://ww"},
        // No "/" after the host: the value names no photo.
        {"http://www.photos.example", ""},
        {"", ""},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(PhotoPathFromUrl(value), expected) << value;
    }
}

}  // namespace
}  // namespace quorrin

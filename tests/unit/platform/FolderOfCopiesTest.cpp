/*
 * Tests FolderOfCopies, which copies source files given as Windows paths into one work folder
 * under names the caller picks. Each CopyInto reports whether it copied and whether the source was
 * a file. The tests check which existing file a name in another case replaces, that non-files are
 * skipped, and that a copy keeps the source's permissions and never overwrites the source itself.
 */
#include "platform/FolderOfCopies.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ScopedEnv.h"
#include "support/TempDir.h"

namespace quorrin {

namespace fs = std::filesystem;

namespace {

// Drive C is the temporary folder; the copies go to "c:\Temp\AS24", which lies in "TEMP/AS24".
class FolderOfCopiesTest : public ::testing::Test {
protected:
    // Every test gets the work folder and one source photo before the FolderOfCopies is built.
    FolderOfCopiesTest()
    {
        env.Set("QUORRIN_DRIVE_C", temp.Path().string());
        fs::create_directories(work);
        temp.Write("images/100/01/a.jpg", "photo a");
    }

    // Sorted so the comparison does not depend on the directory's listing order.
    std::vector<std::string> WorkNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(work)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempDir temp;
    test::ScopedEnv env;
    fs::path work = temp.Path() / "TEMP" / "AS24";
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(FolderOfCopiesTest, ACopyReplacesTheFileOfItsNameInAnyLetterCase)
{
    temp.Write("TEMP/AS24/REF_1.JPG", "older copy");
    temp.Write("TEMP/AS24/ref_1.jpg", "old copy");
    FolderOfCopies folder("c:\\Temp\\AS24");

    // The third call names the same source and target in other cases, so it replaces new_2.jpg
    // rather than adding a file.
    const auto outcomes = {folder.CopyInto("c:\\images\\100\\01\\a.jpg", "Ref_1.jpg"),
                           folder.CopyInto("c:\\images\\100\\01\\a.jpg", "new_2.jpg"),
                           folder.CopyInto("c:\\Images\\100\\01\\A.JPG", "NEW_2.JPG")};

    for (const auto& outcome : outcomes) {
        EXPECT_TRUE(outcome.Copied);
        EXPECT_TRUE(outcome.SourceIsFile);
    }
    // The first case variant in byte order takes the copy, as the path look-up would choose.
    EXPECT_EQ(WorkNames(), (Names{"REF_1.JPG", "new_2.jpg", "ref_1.jpg"}));
    EXPECT_EQ(test::TempDir::Read(work / "REF_1.JPG"), "photo a");
    EXPECT_EQ(test::TempDir::Read(work / "ref_1.jpg"), "old copy");
    EXPECT_EQ(test::TempDir::Read(work / "new_2.jpg"), "photo a");
}

TEST_F(FolderOfCopiesTest, SourcesThatAreNoFileAreNotCopied)
{
    FolderOfCopies folder("c:\\Temp\\AS24");

    // A missing file, a folder and a path with an empty component all give false for both flags,
    // and nothing reaches the work folder.
    for (const char* source : {"c:\\images\\100\\01\\missing.jpg", "c:\\images\\100\\01", "c:\\images\\\\100\\01\\b.jpg"}) {
        const auto outcome = folder.CopyInto(source, "ref_1.jpg");
        EXPECT_FALSE(outcome.Copied) << source;
        EXPECT_FALSE(outcome.SourceIsFile) << source;
    }
    EXPECT_TRUE(fs::is_empty(work));
}

TEST_F(FolderOfCopiesTest, TheCopyHasTheSourcesPermissionsAndNeverEmptiesTheSource)
{
    const fs::path source = temp.Write("TEMP/AS24/ref_1.jpg", "photo");
    // Write for others makes the mode unlike a usual default, so the equal modes checked below
    // show that the mode was carried over.
    fs::permissions(source, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_write);
    temp.Write("TEMP/AS24/ref_2.jpg", "old");
    FolderOfCopies folder("c:\\Temp\\AS24");

    // Copying the file onto itself under another case is refused, with SourceIsFile still true and
    // the content left as it was.
    const auto overItself = folder.CopyInto("c:\\Temp\\AS24\\ref_1.jpg", "REF_1.jpg");
    const auto overAnother = folder.CopyInto("c:\\Temp\\AS24\\ref_1.jpg", "ref_2.jpg");
    const auto newCopy = folder.CopyInto("c:\\Temp\\AS24\\ref_1.jpg", "ref_3.jpg");

    EXPECT_FALSE(overItself.Copied);
    EXPECT_TRUE(overItself.SourceIsFile);
    EXPECT_EQ(test::TempDir::Read(source), "photo");
    EXPECT_TRUE(overAnother.Copied);
    EXPECT_TRUE(newCopy.Copied);
    for (const char* name : {"ref_2.jpg", "ref_3.jpg"}) {
        EXPECT_EQ(test::TempDir::Read(work / name), "photo");
        EXPECT_EQ(fs::status(work / name).permissions(), fs::status(source).permissions()) << name;
    }
}

}  // namespace quorrin

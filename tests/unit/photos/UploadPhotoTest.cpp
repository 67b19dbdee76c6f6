/*
 * Tests UploadPhoto, which sends a local file to the server under the name and folder taken from a
 * target path in the local store.
 */
#include <gtest/gtest.h>

#include "PhotoServerFixture.h"
#include "photos/UploadPhoto.h"

namespace quorrin::test {
namespace {

TEST_F(PhotoServerFixture, StampedImageReplacesThePhotoUnderThePhotosName)
{
    PutRemote("201/02/clio-a.jpg", "original");
    const std::string stamped = temp.Write("work/stamped.jpg", "stamped").string();
    // The target fixes the remote folder 201/02 and the name clio-a.jpg, and the stamped file's
    // own name is never used.
    const std::string target = form.PathImages + "\\201\\02\\clio-a.jpg";

    UploadPhoto(form, stamped, target);

    EXPECT_EQ(TempDir::Read(Remote("201/02/clio-a.jpg")), "stamped");
    EXPECT_FALSE(std::filesystem::exists(Remote("201/02/stamped.jpg")));
    EXPECT_EQ(form.Label2, target + " - on transfer");
}

TEST_F(PhotoServerFixture, MissingSourceFileIsSwallowed)
{
    const std::string target = form.PathImages + "\\201\\02\\clio-a.jpg";

    // The source does not exist, so nothing reaches the server and no exception escapes.
    UploadPhoto(form, target, target);

    EXPECT_FALSE(std::filesystem::exists(Remote("201/02/clio-a.jpg")));
}

}  // namespace
}  // namespace quorrin::test

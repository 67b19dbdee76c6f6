#include <gtest/gtest.h>

#include "platform/FileNames.h"

namespace quorrin {
namespace {

TEST(SafeFileName, CharactersAWindowsFileNameCannotHoldBecomeUnderscores)
{
    EXPECT_EQ(SafeFileName("vendu"), "vendu");
    EXPECT_EQ(SafeFileName("..\\..//x:*?\"<>|"), ".._..__x_______");
    EXPECT_EQ(SafeFileName("tab\there\r\n"), "tab_here__");
}

}  // namespace
}  // namespace quorrin

/*
 * Checks that SafeFileName turns each character a Windows file name cannot hold, control
 * characters included, into an underscore and keeps the rest.
 */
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

TEST(SafeFileName, ConfiguredNamesCannotNameAFileOutsideTheWorkingFolder)
{
    EXPECT_EQ(SafeFileName("123456"), "123456");
    // Dots stay, but with the separators gone ".." no longer names a parent folder.
    EXPECT_EQ(SafeFileName("..\\..\\x"), ".._.._x");
    EXPECT_EQ(SafeFileName("a/b:c*d?e\"f<g>h|i"), "a_b_c_d_e_f_g_h_i");
}

}  // namespace
}  // namespace quorrin

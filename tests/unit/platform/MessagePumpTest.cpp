/*
 * Checks that the installed pump runs once even when it calls ProcessMessages itself, and that an
 * empty pump stops the calls.
 */
#include "platform/MessagePump.h"

#include <gtest/gtest.h>

namespace quorrin {

TEST(MessagePump, CallsTheInstalledPumpAndNeverNests)
{
    int calls = 0;
    SetMessagePump([&] {
        ++calls;
        ProcessMessages();
    });
    ProcessMessages();
    EXPECT_EQ(calls, 1);
    SetMessagePump({});
    ProcessMessages();
    EXPECT_EQ(calls, 1);
}

}  // namespace quorrin

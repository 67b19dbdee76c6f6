/*
 * One setting gives the silence limit in seconds, and connecting gets half of it rounded up, so 7
 * gives 4 and 1 gives 1.
 */
#include "delivery/NetworkTimeouts.h"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

TEST(NetworkTimeoutsTest, OneSettingGivesTheSilenceLimitAndHalfOfItToConnect)
{
    struct Case {
        std::string setting;
        long connect;
        long silence;
    };
    // A leading blank is accepted. Zero, negative, empty, non-integer and overflowing values all
    // fall back to 30 seconds to connect and 60 of silence.
    const Case cases[] = {
        {"60", 30, 60}, {"10", 5, 10}, {" 7", 4, 7}, {"1", 1, 1}, {"600", 300, 600},
        // A limit of 0 would wait for ever; anything unreadable keeps the built-in limits.
        {"0", 30, 60}, {"-5", 30, 60}, {"", 30, 60}, {"abc", 30, 60}, {"2.5", 30, 60},
        {"99999999999", 30, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.setting + "\"");
        const NetworkTimeouts timeouts = TimeoutsFromSetting(c.setting);
        EXPECT_EQ(timeouts.ConnectSeconds, c.connect);
        EXPECT_EQ(timeouts.SilenceSeconds, c.silence);
    }
}

}  // namespace
}  // namespace quorrin

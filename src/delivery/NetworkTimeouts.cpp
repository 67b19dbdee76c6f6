/*
 * Turns one setting in seconds into the connect limit and the silence limit.
 */
#include "delivery/NetworkTimeouts.h"

#include "platform/Formats.h"

namespace quorrin {

NetworkTimeouts TimeoutsFromSetting(const std::string& seconds)
{
    const int silence = StrToIntDef(seconds, 0);
    if (silence <= 0) return {};
    // For 45: connect is (45 + 1) / 2 = 23 and silence is 45.
    return {.ConnectSeconds = (silence + 1L) / 2, .SilenceSeconds = silence};
}

}  // namespace quorrin

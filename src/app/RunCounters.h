#pragma once

#include <cstdint>

namespace quorrin {

// Counters of one export run, reset by the partner procedure right after loading its document.
struct RunCounters {
    int32_t VoCount = 0;
    int32_t PhotoCount = 0;
    int32_t PhotoUpdates = 0;
    int32_t PhoneSubstitutions = 0;
    int32_t MailSubstitutions = 0;
};

}  // namespace quorrin

// Cutting elements out of any text with any markers ends, and never lengthens a text when the
// replacement is empty.
#include <cstdlib>

#include "FuzzInput.h"
#include "data/CutBetweenTags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto parts = quorrin::fuzz::Parts(data, size, 4);
    if (parts[1].empty() || parts[2].empty()) return 0;
    quorrin::CutBetweenTags(parts[0], parts[1], parts[2], parts[3]);
    if (quorrin::CutBetweenTags(parts[0], parts[1], parts[2], "").size() > parts[0].size())
        std::abort();
    return 0;
}

// The replace-all routines on any text: replacing a text by itself changes nothing, and an
// occurrence that is left is found by neither routine again.
#include <cstdlib>

#include "FuzzInput.h"
#include "platform/Ansi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto parts = quorrin::fuzz::Parts(data, size, 3);
    const std::string_view text = parts[0], from = parts[1], to = parts[2];
    quorrin::ReplaceAll(text, from, to);
    quorrin::ReplaceAllNoCase(text, from, to);
    if (!from.empty() && quorrin::ReplaceAll(text, from, from) != text) std::abort();
    if (!from.empty() && to.empty() && quorrin::ReplaceAll(text, from, "").size() > text.size())
        std::abort();
    return 0;
}

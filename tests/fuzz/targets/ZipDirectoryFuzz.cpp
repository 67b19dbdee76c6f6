// Reading the directory of any file as an existing archive: an answer or an error for the operator.
#include "FuzzInput.h"
#include "delivery/ZipDirectory.h"
#include "platform/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        quorrin::ReadZipDirectory("fuzz.zip", quorrin::fuzz::WriteScratchFile(data, size));
    } catch (const quorrin::Error&) {
    }
    return 0;
}

// Reading the frame size of any bytes as a JPEG: an answer, never a read past the end.
#include "FuzzInput.h"
#include "photos/JpegSize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quorrin::JpegSizeOfBytes(quorrin::fuzz::AsText(data, size));
    return 0;
}

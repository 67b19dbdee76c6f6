// The number and date readers on any text: they answer, never crash.
#include "FuzzInput.h"
#include "data/VehicleText.h"
#include "platform/DateTime.h"
#include "platform/Formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = quorrin::fuzz::AsText(data, size);
    quorrin::StrToFloatDef(text, -1.0);
    quorrin::StrToIntDef(text, -1);
    quorrin::StrToDateDef(text, quorrin::DateTime{});
    quorrin::LeadingNumber(text, -1);
    return 0;
}

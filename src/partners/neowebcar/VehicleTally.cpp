/*
 * Counts vehicle types and turns the counts into the summary line. CountType adds to the tally,
 * and SummaryText reads that tally later.
 */
#include "partners/neowebcar/VehicleTally.h"

#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

void VehicleTally::CountType(const std::string& typeCell)
{
    // Any other cell, such as "VO" or "", adds to neither count.
    if (typeCell == "VN") ++VnCount;
    if (typeCell == "VD") ++VdCount;
}

std::string SummaryText(int32_t voCount, const VehicleTally& tally)
{
    std::string summary;
    if (voCount > 0) summary = IntToStr(voCount) + Ansi(" Véhicule") + (voCount > 1 ? "s" : "");
    // Counts are appended in a fixed order: VN, then VD, then vehicles without a photo.
    if (tally.VnCount != 0) summary += ", " + IntToStr(tally.VnCount) + " VN";
    if (tally.VdCount != 0) summary += ", " + IntToStr(tally.VdCount) + " VD";
    if (tally.WithoutPhoto != 0) summary += ", " + IntToStr(tally.WithoutPhoto) + " sans photo";
    return summary;
}

}  // namespace quorrin

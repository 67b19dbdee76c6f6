#pragma once

#include <cstdint>
#include <string>

namespace quorrin {

// What the NeoWebCar run counts besides VoCount, for the journal and the mail's subject.
struct VehicleTally {
    int32_t VnCount = 0;       // TypeVehicule cell "VN"
    int32_t VdCount = 0;       // TypeVehicule cell "VD"
    int32_t WithoutPhoto = 0;  // no LienImage1 once the photo slots are filled

    // Counts the vehicle's TypeVehicule cell.
    void CountType(const std::string& typeCell);
};

// "12 Véhicules, 9 VN, 3 VD, 1 sans photo": the vehicle count ("1 Véhicule" without "s"), then
// each count that is not 0. "" without vehicles. Windows-1252.
std::string SummaryText(int32_t voCount, const VehicleTally& tally);

}  // namespace quorrin

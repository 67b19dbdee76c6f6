#pragma once

#include <functional>
#include <string>

namespace quorrin {

// One vehicle as the PVO columns see it. Texts are Windows-1252.
struct PvoVehicle {
    // A field of the vehicle record; "" when the record lacks it.
    std::function<std::string(const std::string& field)> Field;
    // Column 144: the equipment labels (EquipmentLabels).
    std::string Equipment;
    // Column 166: the photo addresses, "" for a delivered vehicle.
    std::string PhotoAddresses;
};

// The vehicle's line of the PVO feed: its 167 cells, each followed by a TAB, then CR LF.
std::string PvoLine(const PvoVehicle& vehicle);

// The number of cells of a vehicle line.
inline constexpr int PvoCellCount = 167;

}  // namespace quorrin

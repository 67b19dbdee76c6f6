#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The CSV file of a dealer client: its id-Client + ".csv" (".csv" for an empty one). The
// id-Client comes from outside, so it goes through SafeFileName: "..\x" names ".._x.csv"
// inside the LArgus folder, never a file elsewhere. Windows-1252.
std::string ArgusCsvFileName(std::string_view idClient);

}  // namespace quorrin

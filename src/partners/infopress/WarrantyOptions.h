#pragma once

#include <string>

namespace quorrin {

// The warranty an advert announces and the option keywords it is described with.
struct WarrantyAndOptions {
    std::string Warranty;
    std::string Options;  // ";"-separated keywords (";VNF;StatGar;")
};

// From the record's Garantie and InfoComplement: without a warranty, the option GarCons
// (manufacturer's warranty) gives the warranty "Constructeur"; with a warranty the option Gar
// is added to the list, and Gar gives way wherever GarCons is listed too. Windows-1252.
WarrantyAndOptions AdjustWarrantyAndOptions(const std::string& garantie,
                                            const std::string& infoComplement);

}  // namespace quorrin

#pragma once

#include <string>

namespace quorrin {

// The code tables of the PVO feed, from the fields of a vehicle record (Windows-1252).

// "LI" delivered, "CL" ordered, "VD" sold to a trader (TypeVO "2"), "DV" on consignment
// (FlagDepotVente "True"), "ST" in stock: the first that applies.
std::string StockStatusCode(const std::string& dateLivraison, const std::string& dateOrdre,
                            const std::string& typeVO, const std::string& flagDepotVente);

// "VN" and "VO" as they stand, "AD" for "AC"; otherwise "VD", "DV" as for the stock status,
// else "ND".
std::string OriginCode(const std::string& origine, const std::string& typeVO,
                       const std::string& flagDepotVente);

// Where a delivered vehicle went: "LIPAR", "LIMARC", "LIDESTR" or plain "LI".
std::string DestinationCode(const std::string& destination);

// "ES", "GO", "GP", "EL" or "".
std::string EnergyCode(const std::string& energie);

// "M", "A" or "".
std::string GearboxCode(const std::string& typeBoiteVitesse);

// "VU" for a van ("Fourgon"), else "VP".
std::string BodyClassCode(const std::string& typeCarrosserie);

// "Mme", "Melle", "M.", "M. et Mme", "Société" for the codes 1 to 5, else "".
std::string CivilityText(const std::string& cliCivilite);

// "" without buyer; otherwise "P" (private buyer) or "M" (trader) from the destination as
// stored, else "".
std::string BuyerTypeCode(const std::string& acheteur, const std::string& destination);

// The normal VAT regime is "2"; every other value means the margin regime.
bool IsNormalVatRegime(const std::string& modeTVA);

}  // namespace quorrin

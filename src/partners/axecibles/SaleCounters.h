#pragma once

#include <cstdint>
#include <string>

namespace quorrin {

// Vehicles of an AxeCibles run by sale situation; a vehicle may count in several.
struct SaleCounters {
    int32_t Discounted = 0;
    int32_t Business = 0;  // InfoVA "VA"
    int32_t Reserved = 0;  // CptReservation exactly "1"
    int32_t Sold = 0;      // DateOrdre set
};

// The tail of the closing journal line:
// " - 2 Remisés - 1 Affaires - 3 Réservés - 0 Vendus". Windows-1252.
std::string SaleSummary(const SaleCounters& counters);

}  // namespace quorrin

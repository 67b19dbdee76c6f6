#pragma once

#include <cstdint>
#include <string>

namespace quorrin::gateway {

// Vehicles of one client key, or of the whole run.
struct ClientCounts {
    int32_t Kept = 0;
    int32_t Excluded = 0;
    int32_t Discounted = 0;

    ClientCounts& operator+=(const ClientCounts& other);
};

// The part of the closing line for one delivered key, before the delivery's outcome:
// "LILLE-VO : 12 VO - 1 exclu - 2 remisés - " (VD for a client of type "2"). Windows-1252.
std::string KeySummary(const std::string& key, const std::string& clientType,
                       const ClientCounts& counts);

// The run's totals that end the closing line: "Fichiers VO actualisés sur site FTP au total :
// 12 VO transmis, 1 exclu, 2 remisés". Windows-1252.
std::string TotalSummary(const ClientCounts& totals);

}  // namespace quorrin::gateway

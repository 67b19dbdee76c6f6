#pragma once

#include <cstdint>

#include "data/FeedCells.h"
#include "partners/annoncesjaunes/AnnoncesJaunesVehicle.h"

namespace quorrin {

// The 115 quoted cells of one vehicle's AnnoncesJaunes row, appended to rows.Row (and their
// column names to rows.Header while the first vehicle is written). Yes/no cells are "O" or "N";
// about half of the columns are always empty. Windows-1252.
void AppendAnnoncesJaunesRow(QuotedRows& rows, int32_t voCount,
                             const AnnoncesJaunesVehicle& vehicle);

}  // namespace quorrin

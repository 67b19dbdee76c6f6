#pragma once

#include <cstdint>

#include "data/FeedCells.h"
#include "partners/axecibles/AxeCiblesVehicle.h"

namespace quorrin {

// The 59 quoted cells of one vehicle's AxeCibles row, appended to rows.Row (and their column
// names to rows.Header while the first vehicle is written). Yes/no cells are "1" or "0".
// Windows-1252.
void AppendAxeCiblesRow(QuotedRows& rows, int32_t voCount, const AxeCiblesVehicle& vehicle);

}  // namespace quorrin

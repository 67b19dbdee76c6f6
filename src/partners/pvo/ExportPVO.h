#pragma once

namespace quorrin {

class TForm1;

// PVO feed: the dealer's stock and sales as a tab-separated text file, one line per vehicle,
// written to the TEMP folder, archived and uploaded.
void ExportPVO(TForm1& form);

}  // namespace quorrin

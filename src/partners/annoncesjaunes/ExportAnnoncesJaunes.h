#pragma once

namespace quorrin {

class TForm1;

// AnnoncesJaunes feed: a quoted CSV file, archived and uploaded.
void ExportAnnoncesJaunes(TForm1& form);

}  // namespace quorrin

#pragma once

namespace quorrin {

class TForm1;

// LArgus feed: quoted CSV files, each uploaded on its own.
void ExportLArgus(TForm1& form);

}  // namespace quorrin

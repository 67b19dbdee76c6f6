#include "partners/annoncesjaunes/ExportAnnoncesJaunes.h"

namespace quorrin {

void ExportAnnoncesJaunes(TForm1&) {}

}  // namespace quorrin

#include "partners/largus/ExportLArgus.h"

namespace quorrin {

void ExportLArgus(TForm1&) {}

}  // namespace quorrin

#include "partners/topannonces/ExportTopAnnonces.h"

namespace quorrin {

void ExportTopAnnonces(TForm1&) {}

}  // namespace quorrin

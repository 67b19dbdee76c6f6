#include "partners/axecibles/ExportAxeCibles.h"

namespace quorrin {

void ExportAxeCibles(TForm1&) {}

}  // namespace quorrin

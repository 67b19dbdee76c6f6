#include "partners/sitautopro/ExportSitAutoPro.h"

namespace quorrin {

void ExportSitAutoPro(TForm1&) {}

}  // namespace quorrin

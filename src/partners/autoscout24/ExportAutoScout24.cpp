#include "partners/autoscout24/ExportAutoScout24.h"

namespace quorrin {

void ExportAutoScout24(TForm1&) {}

}  // namespace quorrin

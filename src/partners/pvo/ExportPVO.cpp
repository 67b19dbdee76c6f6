#include "partners/pvo/ExportPVO.h"

namespace quorrin {

void ExportPVO(TForm1&) {}

}  // namespace quorrin

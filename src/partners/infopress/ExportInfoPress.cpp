#include "partners/infopress/ExportInfoPress.h"

namespace quorrin {

void ExportInfoPress(TForm1&, const std::string&) {}

}  // namespace quorrin

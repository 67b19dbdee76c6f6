#include "partners/paruvendu/ExportParuVendu.h"

namespace quorrin {

void ExportParuVendu(TForm1&, const std::string&) {}

}  // namespace quorrin

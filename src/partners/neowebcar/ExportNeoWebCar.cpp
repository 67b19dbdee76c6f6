#include "partners/neowebcar/ExportNeoWebCar.h"

namespace quorrin {

void ExportNeoWebCar(TForm1&) {}

}  // namespace quorrin

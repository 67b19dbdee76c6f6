#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Whether the photo is on the photo server. The server is always asked (MDTM of the file in its
// AAA/BB folder), but its answer only counts when the partner has TestPhotoServer on; otherwise
// every photo counts as present, so only restores can follow. A network failure leaves the
// answer false when testing and true otherwise; it is never reported.
bool PhotoOnServer(TForm1& form, const std::string& name);

}  // namespace quorrin

#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Brings a photo and its thumbnail ("m.jpg") in step between the local photo store and the
// photo server: a photo only on this side is uploaded ("Update N : "), one only on the server
// is downloaded ("Restore N : "), one on neither side is journalled "Pb Existence : ". Each
// attempt adds 1 to PhotoUpdates, whether or not the transfer succeeds.
void SyncPhoto(TForm1& form, const std::string& name);

}  // namespace quorrin

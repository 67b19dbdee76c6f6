#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Downloads a photo from the photo server into the local photo store, creating its AAA and BB
// folders below PathImages when missing. An existing local file is never overwritten. Every
// failure is swallowed: the caller has already journalled the attempt.
void RestorePhoto(TForm1& form, const std::string& name);

}  // namespace quorrin

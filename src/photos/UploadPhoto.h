#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Uploads source to the photo server under the file name of target, a local photo path below
// PathImages that names the AAA/BB folder to store it in; a remote file of that name is
// replaced. A folder the server does not have yet is created first. Every failure is
// swallowed: the caller has already journalled the attempt.
void UploadPhoto(TForm1& form, const std::string& source, const std::string& target);

}  // namespace quorrin

#pragma once

#include <string>

namespace quorrin {

class TForm1;

// The connection to the photo-hosting server (IdFTP1), opened at the first photo operation that
// needs it and kept open for the rest of the run.

// Opens the connection unless it is open: appends labelSuffix to Label1, connects with the
// photo-server edits and moves to the photo store's root folder. Throws quorrin::Error on
// failure.
void OpenPhotoConnection(TForm1& form, const std::string& labelSuffix);

// Moves the open connection to a remote folder, skipping the change when it is there already,
// so that consecutive photos of one folder cost a single folder change.
void MoveToPhotoFolder(TForm1& form, const std::string& folder);

}  // namespace quorrin

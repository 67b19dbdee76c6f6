#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Fills the connection edits and TestPhotoServer like every partner, then returns the dealer's
// client identifier at PVO ([PVO] idClient), which names the feed file and the archive.
std::string LoadPvoClientId(TForm1& form);

// The feed file: in the folder of the environment variable TEMP, the client identifier (made
// safe as a file name) + ".txt".
std::string PvoFeedPath(const std::string& idClient);

// The archive's file name: the client identifier (made safe as a file name) + ".zip".
std::string PvoArchiveName(const std::string& idClient);

}  // namespace quorrin

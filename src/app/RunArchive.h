#pragma once

#include <string>

namespace quorrin {

class TForm1;

// The archive a partner procedure builds in the working folder: its path becomes the run's
// ArchivePath, which the procedure then packs, journals and delivers. Returns that path.
std::string ArchiveInWorkingFolder(TForm1& form, const std::string& fileName);

}  // namespace quorrin

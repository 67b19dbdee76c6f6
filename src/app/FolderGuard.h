#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Empties the folder a partner procedure works in, after making sure that it is not a folder
// whose loss would take more than the partner's own files with it: the filesystem root, a drive
// root, the user's home, the Windows folder, or any folder holding the journals, the working
// folder or the program itself. Such a folder (an empty or mistyped setting) ends the run with an
// Error naming settingName (for example "[LARGUS] PathTemp") and the folder, before anything is
// deleted.
void ClearPartnerFolder(TForm1& form, const std::string& settingName, const std::string& folder);

// The reason a folder must not be emptied, or "" when it may be.
std::string FolderClearRefusal(const TForm1& form, const std::string& folder);

}  // namespace quorrin

#pragma once

#include <string>

namespace quorrin {

// The program builds Windows paths ("c:\projects\...", Windir + "\TEMP\Quorrin"); these turn
// them into paths of this machine.
//
// Mapping only: backslashes become "/", a drive prefix "X:" becomes the folder named by
// $QUORRIN_DRIVE_X (or ~/.local/share/quorrin/drive_x when unset), a path starting with one "\"
// is on drive C, a path starting with "/" is already native. Letter case is kept.
std::string ToNativePath(const std::string& path);

// The mapping above, then every component that exists is looked up without regard to case
// (exact name first; among several case variants the first in byte order). Components that do
// not exist keep the case they were given, so new files and folders get the program's names
// (in UTF-8: a name that is not valid UTF-8 is taken as Windows-1252 and converted).
std::string ResolvePath(const std::string& path);

// Delphi's ExtractFileDir: the part before the last "\", "/" or ":", without that separator
// unless it ends a root ("c:\", "\", "/"); "" when there is none.
std::string ExtractFileDir(const std::string& windowsOrNativePath);

// The part after the last "\", "/" or ":"; the whole text when there is none.
std::string ExtractFileName(const std::string& windowsOrNativePath);

}  // namespace quorrin

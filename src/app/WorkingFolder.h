#pragma once

#include <string>

namespace quorrin {

// Folders below the Windows folder (environment variable Windir) where a run puts its work.

// Windir + subPath ("\Temp\AS24", "\TEMP\PVO").
std::string WindowsSubfolder(const std::string& subPath);

// Windir + "\TEMP\Quorrin": dated copies, most feeds and archives, the image tool's files.
std::string WorkingFolder();

// WorkingFolder() + "\" + name.
std::string WorkingFilePath(const std::string& name);

// Creates the working folder when missing, with any missing parent, so that a fresh machine
// whose Windows folder lacks TEMP still gets one.
void PrepareWorkingFolder();

}  // namespace quorrin

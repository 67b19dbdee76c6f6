#pragma once

#include <string>

namespace quorrin {

class IniFile;

// Flags of the configuration file are compared with one exact text, each with its own sense.

// [Options] Debug: on only when it is exactly "1" (the default); "true" or "yes" count as off.
bool DebugFlagOn(const IniFile& ini);

// [<partner>] TestFTPMarnoth: off only when it is exactly "0" (the default); "no" counts as on.
bool TestFTPMarnothOn(const IniFile& ini, const std::string& partnerName);

}  // namespace quorrin

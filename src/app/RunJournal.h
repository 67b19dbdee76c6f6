#pragma once

#include <string>

#include "platform/DateTime.h"

namespace quorrin {

// The journal file of a partner (empty name: the file of a run that has no partner yet):
// Windir + "\TEMP\Tessilon" + partner + ".log". Without Windir the path starts at "\TEMP\".
std::string JournalFilePath(const std::string& partnerName);

// A journal line: the "ddddd tt" stamp of when, " - ", the text (line breaks kept).
std::string JournalLine(const std::string& text, const DateTime& when);

// Appends the line and CR LF. A missing file is created with its folders: the first line of a
// fresh installation (the missing configuration file) comes before any restart.
// Throws Error when the file cannot be written.
void AppendJournalLine(const std::string& path, const std::string& line);

// Empties the file, creating it (and its folders) when missing. Throws Error on failure.
void RestartJournalFile(const std::string& path);

}  // namespace quorrin

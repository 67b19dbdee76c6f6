#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace quorrin::topannonces {

// Names of the files a TopAnnonces run leaves in the working folder. The dealer's customer
// number (CodeClient) comes from the configuration file, so every character a Windows file name
// cannot hold (\ / : * ? " < > | and control characters) becomes "_" in them: the files stay
// inside the working folder whatever it holds. Windows-1252.

// CodeClient + "-" + the run's start formatted "yyyymmddhhnnss" + ".xml".
std::string FeedFileName(std::string_view codeClient, const DateTime& runStart);

// CodeClient + ".zip".
std::string ArchiveFileName(std::string_view codeClient);

// "TopAnnonces-" + the date formatted "yyyymmdd" + ".xml": the edited document at each stage.
std::string DatedCopyName(const DateTime& runStart);

}  // namespace quorrin::topannonces

#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// A name from the configuration file or a document made fit to name a file of the working
// folder: every character a Windows file name cannot hold (\ / : * ? " < > |) becomes "_", so
// "..\x" can never name a file outside it. Windows-1252.
std::string FeedFileName(std::string_view name);

}  // namespace quorrin

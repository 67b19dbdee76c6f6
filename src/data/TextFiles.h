#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// Small text files of the partner procedures (the image tool's batch file, a dated document,
// the LArgus CSV files). Paths are Windows or native; texts are written byte for byte. The
// folder must exist: a failure raises quorrin::Error.

// The file holds exactly `text` afterwards (created or replaced; nothing added).
void WriteTextToFile(const std::string& path, std::string_view text);

// `line` and CR LF at the end of the file, which is created when missing.
void AppendLineToFile(const std::string& path, std::string_view line);

}  // namespace quorrin

#include "photos/CopyWholeFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "data/FileReplacement.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/Paths.h"

namespace quorrin {

void CopyWholeFile(const std::string& source, const std::string& destination)
{
    std::ifstream in(ResolvePath(source), std::ios::binary);
    if (!in) throw Error("Cannot open file " + AnsiToUtf8(source) + " " + std::strerror(errno));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The photo store keeps the old copy or the whole new one, never a short file.
    ReplaceFile(destination, bytes.view());
}

}  // namespace quorrin

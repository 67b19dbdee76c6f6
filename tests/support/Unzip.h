#pragma once

#include <string>

#include "support/Installation.h"

namespace quorrin::test {

// Entry names and bytes of a ZIP archive, as the real unzip reads them.
FileTree Unzip(const std::string& archiveBytes);

}  // namespace quorrin::test

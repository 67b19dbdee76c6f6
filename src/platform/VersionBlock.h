#pragma once

// The executable's version block, kept in an ELF section of its own so that ReadVersionBlock
// (VersionInfo.h) finds it in the file on disk, as Windows finds a version resource. Include
// this header in exactly one source of an executable (main.cpp): it defines the block.
//
// Layout: the marker, then for each of the eight entries (in kVersionEntryNames' order) the
// name and the value, each ending with a NUL byte.

#include "platform/VersionInfo.h"

namespace quorrin::detail {

[[gnu::section(QUORRIN_VERSION_SECTION), gnu::used]] inline constexpr char kVersionBlock[] =
    QUORRIN_VERSION_MARKER "\0"
    "FileDescription\0" "\0"
    "CompanyName\0" "\0"
    "FileVersion\0" "1.15.7.30\0"
    "InternalName\0" "\0"
    "LegalCopyRight\0" "\0"
    "OriginalFileName\0" "\0"
    "ProductName\0" "\0"
    "ProductVersion\0" "1.0.0.0";

}  // namespace quorrin::detail

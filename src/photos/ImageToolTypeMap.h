#pragma once

#include <string_view>

namespace quorrin {

// The image tool's type map (type.xml, kept beside this header and built into the program), so
// that a copied executable alone finds the caption's font.
std::string_view ImageToolTypeMap();

}  // namespace quorrin

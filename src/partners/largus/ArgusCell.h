#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// One cell of a LArgus line: the value in double quotes, each double quote inside it turned
// into a blank (the feed has no escape for it); every cell but the first is preceded by ";".
// Windows-1252.
void AppendArgusCell(std::string& line, std::string_view value);

}  // namespace quorrin

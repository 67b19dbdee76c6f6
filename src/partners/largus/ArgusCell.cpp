#include "partners/largus/ArgusCell.h"

namespace quorrin {

void AppendArgusCell(std::string& line, std::string_view value)
{
    if (!line.empty()) line += ';';
    line += '"';
    for (const char c : value) line += c == '"' ? ' ' : c;
    line += '"';
}

}  // namespace quorrin

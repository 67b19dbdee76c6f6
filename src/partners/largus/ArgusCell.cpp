#include "partners/largus/ArgusCell.h"

#include "platform/Ansi.h"

namespace quorrin {

void AppendArgusCell(std::string& line, std::string_view value)
{
    if (!line.empty()) line += ';';
    line += '"';
    line += ReplaceAll(value, "\"", " ");
    line += '"';
}

}  // namespace quorrin

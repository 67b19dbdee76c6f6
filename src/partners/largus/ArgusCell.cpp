#include "partners/largus/ArgusCell.h"

namespace quorrin {

void AppendArgusCell(std::string& line, std::string_view value)
{
    if (!line.empty()) line += ';';
    line += '"';
    for (size_t quote; (quote = value.find('"')) != std::string_view::npos; value.remove_prefix(quote + 1)) {
        line.append(value.substr(0, quote));
        line += ' ';
    }
    line.append(value);
    line += '"';
}

}  // namespace quorrin

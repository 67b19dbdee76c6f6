#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quorrin {

// A LArgus code and the equipment keywords that earn it (unused places stay empty).
struct ArgusKeywordCode {
    std::array<std::string_view, 3> Keywords;
    std::string_view Code;
};

// The codes, in table order and joined with "," (no blanks), of the rows that have a keyword
// somewhere in the text, letter case ignored ("radcd" earns the code of RadCD). A row counts
// once however many of its keywords occur. The text is Windows-1252, keywords are ASCII.
std::string ArgusCodesFound(std::string_view text, std::span<const ArgusKeywordCode> table);

}  // namespace quorrin

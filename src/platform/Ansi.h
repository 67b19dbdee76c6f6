#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorrin {

// The program's 8-bit texts are Windows-1252 bytes: one byte, one character. These convert at
// the borders (XML cursor, memo, operator messages) and give Windows-1252 letter case.

// Windows-1252 bytes to UTF-8. The five bytes Windows-1252 leaves undefined become "?".
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 to Windows-1252 bytes. A character Windows-1252 lacks, and every invalid UTF-8
// sequence, becomes "?".
std::string Utf8ToAnsi(std::string_view utf8);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or truncation).
bool IsValidUtf8(std::string_view text);

// A UTF-8 source literal as Windows-1252 bytes: Ansi("Démarrer").
std::string Ansi(std::string_view utf8Literal);

// Windows-1252 upper and lower case (é/É, à/À, œ/Œ, š/Š, ÿ/Ÿ ... are pairs).
std::string AnsiUpperCase(std::string_view ansi);
std::string AnsiLowerCase(std::string_view ansi);

// Delphi's SameText: the same text when ASCII letters are compared without regard to case.
bool SameText(std::string_view a, std::string_view b);

// Position of the first case-insensitive occurrence of needle at or after from; npos when
// absent. An empty needle is found at from (when from <= text.size()).
size_t AnsiPosNoCase(std::string_view text, std::string_view needle, size_t from = 0);

// Every non-overlapping occurrence of from, left to right, replaced by to; linear time. An
// empty from leaves the text unchanged.
std::string ReplaceAllNoCase(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace quorrin

#include "data/DocumentReload.h"

#include <string_view>

#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr size_t kPieceSize = 1 << 16;

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The end of the piece starting at from: never inside a UTF-8 sequence, so that each piece
// converts as it would within the whole text.
size_t PieceEnd(std::string_view text, size_t from)
{
    size_t end = std::min(text.size(), from + kPieceSize);
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    return end;
}

}  // namespace

void ReloadDocument(IXMLCursor& document, const std::string& xmlText)
{
    document = TXMLCursor::Create();
    document->LoadXML(xmlText);
}

// A character never comes back longer than it went, so each converted piece is written over
// the part of the text already read.
std::string ThroughWindows1252(std::string utf8)
{
    size_t written = 0;
    for (size_t from = 0; from < utf8.size();) {
        const size_t end = PieceEnd(utf8, from);
        const std::string piece =
            AnsiToUtf8(Utf8ToAnsi(std::string_view(utf8).substr(from, end - from)));
        utf8.replace(written, piece.size(), piece);
        written += piece.size();
        from = end;
    }
    utf8.resize(written);
    return utf8;
}

}  // namespace quorrin

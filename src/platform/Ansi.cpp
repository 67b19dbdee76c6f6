#include "platform/Ansi.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quorrin {

namespace {

// The five bytes Windows-1252 leaves undefined.
constexpr char32_t kUndefined = 0xFFFD;

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178};

char32_t AnsiToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

char CodePointToAnsi(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != kUndefined && kHighControls[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return '?';
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos], advancing pos. Overlong forms, surrogates, values
// above U+10FFFF and truncated sequences are invalid: they give nothing and skip one byte.
bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++pos;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) { length = 2; minimum = 0x80; codePoint = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; minimum = 0x800; codePoint = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; minimum = 0x10000; codePoint = lead & 0x07; }
    else { ++pos; return false; }
    if (pos + length > text.size()) { ++pos; return false; }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) { ++pos; return false; }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += length;
    return true;
}

// A byte mapping through which a search reads the text, with, for each mapped byte, the bytes
// that map to it (so that a search can leap to the next byte able to start a match).
struct Fold {
    std::array<unsigned char, 256> map{};
    std::array<std::string, 256> preimages;

    void IndexPreimages()
    {
        for (int c = 0; c < 256; ++c) preimages[map[c]] += static_cast<char>(c);
    }
};

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    Fold lower;

    CaseTables()
    {
        for (int c = 0; c < 256; ++c) upper[c] = lower.map[c] = static_cast<unsigned char>(c);
        auto pair = [this](int up, int low) {
            upper[low] = static_cast<unsigned char>(up);
            lower.map[up] = static_cast<unsigned char>(low);
        };
        for (int c = 'a'; c <= 'z'; ++c) pair(c - 0x20, c);
        for (int c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7) pair(c - 0x20, c);  // 0xF7 is the division sign
        pair(0x8A, 0x9A);  // Š š
        pair(0x8C, 0x9C);  // Œ œ
        pair(0x8E, 0x9E);  // Ž ž
        pair(0x9F, 0xFF);  // Ÿ ÿ
        lower.IndexPreimages();
    }
};

const CaseTables& Cases()
{
    static const CaseTables tables;
    return tables;
}

const Fold& Identity()
{
    static const Fold identity = [] {
        Fold fold;
        for (int c = 0; c < 256; ++c) fold.map[c] = static_cast<unsigned char>(c);
        fold.IndexPreimages();
        return fold;
    }();
    return identity;
}

std::string MapBytes(std::string_view text, const std::array<unsigned char, 256>& table)
{
    std::string out(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
    return out;
}

// Knuth-Morris-Pratt, so that finding every occurrence stays linear whatever the needle. The
// text is read through a fold (the identity, or lower case for a search that ignores case, the
// needle then given in lower case), so that no folded copy of a large text is made. Finders are
// built for every cell of every feed, so a short needle's table lives on the stack.
class Finder {
public:
    Finder(std::string_view needle, const Fold& fold)
        : needle_(needle),
          fold_(fold.map),
          starts_(fold.preimages[static_cast<unsigned char>(needle[0])])
    {
        if (needle_.size() >= small_.size()) {
            large_.resize(needle_.size() + 1);
            failure_ = large_.data();
        }
        failure_[0] = failure_[1] = 0;
        size_t k = 0;
        for (size_t i = 1; i < needle_.size(); ++i) {
            while (k > 0 && needle_[i] != needle_[k]) k = failure_[k];
            if (needle_[i] == needle_[k]) ++k;
            failure_[i + 1] = k;
        }
    }

    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    // First occurrence at or after from; npos when absent. needle_ must not be empty.
    size_t Find(std::string_view text, size_t from) const
    {
        size_t matched = 0;
        for (size_t i = from; i < text.size(); ++i) {
            // Between partial matches, leap to the next byte that can start one.
            if (matched == 0 && (i = NextStart(text, i)) == std::string_view::npos) break;
            const char c = static_cast<char>(fold_[static_cast<unsigned char>(text[i])]);
            while (matched > 0 && c != needle_[matched]) matched = failure_[matched];
            if (c == needle_[matched]) ++matched;
            if (matched == needle_.size()) return i + 1 - matched;
        }
        return std::string_view::npos;
    }

private:
    size_t NextStart(std::string_view text, size_t from) const
    {
        if (starts_.size() == 1) return text.find(starts_[0], from);
        if (starts_.size() != 2) return text.find_first_of(starts_, from);
        // A letter and its other case: one pass instead of find_first_of's search per byte.
        const char first = starts_[0], second = starts_[1];
        for (size_t i = from; i < text.size(); ++i)
            if (text[i] == first || text[i] == second) return i;
        return std::string_view::npos;
    }

    std::string_view needle_;
    const std::array<unsigned char, 256>& fold_;
    std::string_view starts_;  // the bytes that fold to the needle's first one
    std::array<size_t, 24> small_{};
    std::vector<size_t> large_;
    size_t* failure_ = small_.data();
};

// Replaces every occurrence of from (as finder sees the text) in text.
std::string ReplaceEvery(std::string_view text, const Finder& finder, size_t fromSize,
                         std::string_view to)
{
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t at = finder.Find(text, 0); at != std::string_view::npos;
         at = finder.Find(text, copied)) {
        out.append(text.substr(copied, at - copied));
        out.append(to);
        copied = at + fromSize;
    }
    out.append(text.substr(copied));
    return out;
}

// ASCII is the same in both encodings: the run of it from pos on is copied whole. Returns
// where the run ends.
size_t AppendAsciiRun(std::string& out, std::string_view text, size_t pos)
{
    size_t end = pos;
    while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
    out.append(text.data() + pos, end - pos);
    return end;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 8);
    for (size_t pos = 0; pos < ansi.size(); ++pos) {
        pos = AppendAsciiRun(out, ansi, pos);
        if (pos == ansi.size()) break;
        const char32_t codePoint = AnsiToCodePoint(static_cast<unsigned char>(ansi[pos]));
        if (codePoint == kUndefined) out += '?';
        else AppendUtf8(out, codePoint);
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t pos = AppendAsciiRun(out, utf8, 0);
    while (pos < utf8.size()) {
        char32_t codePoint = 0;
        out += DecodeUtf8(utf8, pos, codePoint) ? CodePointToAnsi(codePoint) : '?';
        pos = AppendAsciiRun(out, utf8, pos);
    }
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    size_t pos = 0;
    char32_t codePoint = 0;
    while (pos < text.size())
        if (!DecodeUtf8(text, pos, codePoint)) return false;
    return true;
}

std::string Ansi(std::string_view utf8Literal)
{
    return Utf8ToAnsi(utf8Literal);
}

std::string AnsiUpperCase(std::string_view ansi)
{
    return MapBytes(ansi, Cases().upper);
}

std::string AnsiLowerCase(std::string_view ansi)
{
    return MapBytes(ansi, Cases().lower.map);
}

bool SameText(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

size_t AnsiPosNoCase(std::string_view text, std::string_view needle, size_t from)
{
    if (from > text.size()) return std::string_view::npos;
    if (needle.empty()) return from;
    const std::string foldedNeedle = AnsiLowerCase(needle);
    return Finder(foldedNeedle, Cases().lower).Find(text, from);
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty()) return std::string(text);
    const std::string foldedFrom = AnsiLowerCase(from);
    return ReplaceEvery(text, Finder(foldedFrom, Cases().lower), from.size(), to);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty()) return std::string(text);
    return ReplaceEvery(text, Finder(from, Identity()), from.size(), to);
}

}  // namespace quorrin

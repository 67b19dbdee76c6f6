/*
 * Converts a serialised UTF-8 document into the encoding its declaration names, through iconv.
 * UTF-8 names pass the text through unchanged; single-byte encodings that keep ASCII send only the
 * non-ASCII stretches through the converter, and any other encoding sends the whole text. Inside a
 * stretch, each character the target lacks is replaced by a decimal character reference and
 * conversion resumes after it.
 */
#include "xml/XmlEncoding.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <string_view>

#include "platform/Error.h"

namespace quorrin {

namespace {

std::string FoldedName(const std::string& encoding)
{
    // Upper-cases ASCII letters and drops '-' and '_', so "utf-8", "Utf_8" and "UTF8" all fold to
    // "UTF8", and "iso-8859-1" to "ISO88591".
    std::string folded;
    for (char c : encoding)
        if (c != '-' && c != '_') folded += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return folded;
}

bool IsUtf8Name(const std::string& encoding)
{
    const std::string folded = FoldedName(encoding);
    // An empty name, meaning no declared encoding, counts as UTF-8.
    return folded.empty() || folded == "UTF8";
}

// Single-byte encodings without shift states write ASCII as it is.
bool KeepsAscii(const std::string& encoding)
{
    const std::string folded = FoldedName(encoding);
    const auto startsWith = [&](std::string_view prefix) { return folded.rfind(prefix, 0) == 0; };
    return startsWith("ISO8859") || startsWith("WINDOWS125") || startsWith("CP125") ||
           startsWith("LATIN") || folded == "ASCII" || folded == "USASCII";
}

class Converter {
public:
    explicit Converter(const std::string& encoding)
        : handle_(iconv_open(encoding.c_str(), "UTF-8")), encoding_(encoding)
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw Error("Unsupported encoding \"" + encoding + "\"");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input; returns false at a character the encoding lacks, leaving
    // input at that character.
    bool Convert(const char*& input, size_t& left, std::string& out)
    {
        char buffer[4096];
        while (left > 0) {
            char* target = buffer;
            size_t room = sizeof buffer;
            char* source = const_cast<char*>(input);
            const size_t result = iconv(handle_, &source, &left, &target, &room);
            input = source;
            // What iconv wrote before stopping is kept, even when it stops with an error.
            out.append(buffer, target - buffer);
            if (result != static_cast<size_t>(-1)) continue;
            // E2BIG only means the 4096-byte buffer filled; the next pass starts it empty again.
            if (errno == E2BIG) continue;
            if (errno == EILSEQ) return false;
            // Any other failure, such as a sequence cut off at the end of the input, throws.
            throw Error("Invalid UTF-8 text in the document for encoding \"" + encoding_ + "\"");
        }
        return true;
    }

private:
    iconv_t handle_;
    std::string encoding_;
};

size_t Utf8Length(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}

unsigned CodePoint(const char* at, size_t length)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(at[i]); };
    if (length == 1) return byte(0);
    // The lead byte keeps 7 - length payload bits: for the euro sign (E2 82 AC), 0xE2 & 0x0F = 2,
    // then (2 << 6) | 0x02 = 130, then (130 << 6) | 0x2C = 8364.
    unsigned value = byte(0) & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
    return value;
}

}  // namespace

namespace {

// One stretch of the text; a character the encoding lacks becomes a character reference.
void EncodeStretch(Converter& converter, const char* input, size_t left, std::string& out)
{
    while (!converter.Convert(input, left, out)) {
        // The character is taken as at most the bytes left, so a sequence cut short at the end is
        // never read past.
        const size_t length = std::min(Utf8Length(static_cast<unsigned char>(*input)), left);
        const std::string reference = "&#" + std::to_string(CodePoint(input, length)) + ";";
        const char* referenceInput = reference.data();
        size_t referenceLeft = reference.size();
        // The reference is plain ASCII and goes through the same converter, so it comes out in the
        // target encoding's bytes.
        converter.Convert(referenceInput, referenceLeft, out);
        input += length;
        left -= length;
    }
}

bool IsAsciiByte(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

}  // namespace

std::string EncodeDocument(const std::string& utf8, const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return utf8;
    Converter converter(encoding);
    std::string out;
    out.reserve(utf8.size());
    if (!KeepsAscii(encoding)) {
        EncodeStretch(converter, utf8.data(), utf8.size(), out);
        return out;
    }
    // Only the stretches beyond ASCII go through the converter; a UTF-8 character never spans
    // an ASCII byte.
    const char* const end = utf8.data() + utf8.size();
    for (const char* at = utf8.data(); at != end;) {
        const char* const wide = std::find_if_not(at, end, IsAsciiByte);
        out.append(at, wide);
        // The stretch runs to the next ASCII byte or the end; when the text ends in ASCII it is
        // empty and EncodeStretch returns at once.
        at = std::find_if(wide, end, IsAsciiByte);
        EncodeStretch(converter, wide, static_cast<size_t>(at - wide), out);
    }
    return out;
}

}  // namespace quorrin

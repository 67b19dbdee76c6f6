#include "xml/XmlEncoding.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

#include "platform/Error.h"

namespace quorrin {

namespace {

bool IsUtf8Name(const std::string& encoding)
{
    std::string folded;
    for (char c : encoding)
        if (c != '-' && c != '_') folded += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return folded.empty() || folded == "UTF8";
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
            out.append(buffer, target - buffer);
            if (result != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            if (errno == EILSEQ) return false;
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
    unsigned value = byte(0) & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
    return value;
}

}  // namespace

std::string EncodeDocument(const std::string& utf8, const std::string& encoding)
{
    if (IsUtf8Name(encoding)) return utf8;
    Converter converter(encoding);
    std::string out;
    const char* input = utf8.data();
    size_t left = utf8.size();
    while (!converter.Convert(input, left, out)) {
        const size_t length = std::min(Utf8Length(static_cast<unsigned char>(*input)), left);
        const std::string reference = "&#" + std::to_string(CodePoint(input, length)) + ";";
        const char* referenceInput = reference.data();
        size_t referenceLeft = reference.size();
        converter.Convert(referenceInput, referenceLeft, out);
        input += length;
        left -= length;
    }
    return out;
}

}  // namespace quorrin

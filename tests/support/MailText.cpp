/*
 * Reads a raw mail message the way a mail program would. MailHeader parses the bytes with GMime,
 * looks up one header, decodes its encoded words and unfolds it, then releases the message, parser
 * and stream in the reverse order of creation. If parsing fails or the header is absent, it
 * returns nothing. MailBodyBytes only splits the text at the first blank line and decodes nothing.
 */
#include "support/MailText.h"

#include <gmime/gmime.h>
#include <mutex>

namespace quorrin::test {

std::optional<std::string> MailHeader(const std::string& bytes, const std::string& name)
{
    static std::once_flag once;
    // GMime must be set up before its first use, and call_once does this exactly once per process,
    // even when calls come from several threads.
    std::call_once(once, [] { g_mime_init(); });
    GMimeStream* stream = g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size());
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    std::optional<std::string> value;
    if (message) {
        const char* raw = g_mime_object_get_header(GMIME_OBJECT(message), name.c_str());
        if (raw) {
            char* decoded = g_mime_utils_header_decode_text(nullptr, raw);
            char* unfolded = g_mime_utils_header_unfold(decoded);
            value = unfolded;
            g_free(unfolded);
            g_free(decoded);
        }
        g_object_unref(message);
    }
    g_object_unref(parser);
    g_object_unref(stream);
    return value;
}

std::string MailBodyBytes(const std::string& bytes)
{
    const size_t end = bytes.find("\r\n\r\n");
    // Only a CRLF blank line counts: "A: b\r\n\r\nhi" gives "hi", and text with no "\r\n\r\n"
    // gives an empty string.
    return end == std::string::npos ? "" : bytes.substr(end + 4);
}

}  // namespace quorrin::test

/*
 * Composes the notification with GMime and returns its CR LF bytes together with its SMTP
 * envelope. ComposeMail initialises GMime once, sets Date, From, Subject, To and Cc, attaches a
 * single HTML part and then serialises the message. Address lists are read from Windows-1252
 * through UTF-8. Each parsed list fills its header and, through CollectAddresses, the envelope;
 * the blind copy goes into the envelope only.
 */
#include "delivery/MailMessage.h"

#include <gmime/gmime.h>
#include <memory>
#include <mutex>

#include "platform/Ansi.h"

namespace quorrin {

namespace {

// Deleter for GObjectPtr: each object GMime hands over is unreferenced once, when its pointer goes
// out of scope.
struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

// g_mime_init runs only on the first call, even when several threads compose at once.
void InitialiseGMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// The mailboxes of a list, groups opened up, in their order.
void CollectAddresses(InternetAddressList* list, std::vector<std::string>& addresses)
{
    for (int i = 0; i < internet_address_list_length(list); ++i) {
        InternetAddress* address = internet_address_list_get_address(list, i);
        // Entries that are neither a mailbox nor a group are skipped. Groups are flattened
        // recursively, so "Team: a@x, b@y;" adds a@x and then b@y.
        if (INTERNET_ADDRESS_IS_MAILBOX(address)) {
            addresses.push_back(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)));
        } else if (INTERNET_ADDRESS_IS_GROUP(address)) {
            CollectAddresses(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(address)),
                             addresses);
        }
    }
}

// The addresses of a Windows-1252 list; nullptr when the value holds none.
GObjectPtr<InternetAddressList> ParseAddresses(const std::string& ansiList)
{
    // An empty value gives nullptr without calling the parser.
    if (ansiList.empty()) return nullptr;
    return GObjectPtr<InternetAddressList>(
        internet_address_list_parse(nullptr, AnsiToUtf8(ansiList).c_str()));
}

// Puts the addresses into a header of the message and adds them to the envelope's recipients.
void AddRecipients(GMimeMessage* message, GMimeAddressType header, const std::string& ansiList,
                   std::vector<std::string>& recipients)
{
    const GObjectPtr<InternetAddressList> list = ParseAddresses(ansiList);
    if (!list) return;
    internet_address_list_append(g_mime_message_get_addresses(message, header), list.get());
    CollectAddresses(list.get(), recipients);
}

std::string Iso885915(const std::string& ansi)
{
    const std::string utf8 = AnsiToUtf8(ansi);
    gsize written = 0;
    gchar* converted = g_convert_with_fallback(utf8.data(), static_cast<gssize>(utf8.size()),
                                               "ISO-8859-15", "UTF-8", "?", nullptr, &written,
                                               nullptr);
    // If the conversion fails outright, the Windows-1252 bytes go out unchanged under the
    // iso-8859-15 label.
    if (!converted) return ansi;
    // g_convert allocates its result, so it is copied by its length and then freed here.
    std::string bytes(converted, written);
    g_free(converted);
    return bytes;
}

// The notification's content type reads "text/html;charset=iso-8859-15", without the blank
// that GMime would put after the ";": the header's text is set as it must stand.
void WriteContentTypeWithoutBlank(GMimePart* part)
{
    GMimeHeader* header =
        g_mime_header_list_get_header(g_mime_object_get_header_list(GMIME_OBJECT(part)), "Content-Type");
    // The raw value keeps its leading blank after the colon and its own line end, because it is
    // written into the message as it stands.
    g_mime_header_set_raw_value(header, " text/html;charset=iso-8859-15\n");
}

GObjectPtr<GMimePart> HtmlPart(const std::string& ansiBody)
{
    GObjectPtr<GMimePart> part(g_mime_part_new_with_type("text", "html"));
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(part.get()), "charset", "iso-8859-15");
    const std::string body = Iso885915(ansiBody) + "\r\n";
    GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(body.data(), body.size()));
    GObjectPtr<GMimeDataWrapper> content(
        g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(part.get(), content.get());
    g_mime_part_set_content_encoding(part.get(), GMIME_CONTENT_ENCODING_8BIT);
    // This comes after the charset parameter is set, so that setting the parameter does not write
    // the header's text again.
    WriteContentTypeWithoutBlank(part.get());
    return part;
}

void SetDateNow(GMimeMessage* message)
{
    GDateTime* now = g_date_time_new_now_local();
    g_mime_message_set_date(message, now);
    g_date_time_unref(now);
}

// SMTP wants CR LF line ends; the ".eml" copy keeps the same bytes.
std::string MessageBytes(GMimeMessage* message)
{
    // The default options are cloned so that changing the line-end format leaves the defaults
    // untouched. The clone is freed after writing.
    GMimeFormatOptions* options = g_mime_format_options_clone(nullptr);
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new());
    g_mime_object_write_to_stream(GMIME_OBJECT(message), options, stream.get());
    g_mime_format_options_free(options);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
    // The byte array belongs to the memory stream, so it is copied out before the stream is
    // released on return.
    return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

}  // namespace

ComposedMail ComposeMail(const MailContent& content)
{
    InitialiseGMime();
    GObjectPtr<GMimeMessage> message(g_mime_message_new(TRUE));
    ComposedMail mail;

    SetDateNow(message.get());
    // Sender is the first mailbox in From, taken from inside a group if need be. When From is
    // empty, Sender stays empty and no From address is added.
    if (const GObjectPtr<InternetAddressList> from = ParseAddresses(content.From)) {
        internet_address_list_append(g_mime_message_get_from(message.get()), from.get());
        std::vector<std::string> senders;
        CollectAddresses(from.get(), senders);
        if (!senders.empty()) mail.Sender = senders.front();
    }
    g_mime_message_set_subject(message.get(), AnsiToUtf8(content.Subject).c_str(), nullptr);
    AddRecipients(message.get(), GMIME_ADDRESS_TYPE_TO, content.To, mail.Recipients);
    AddRecipients(message.get(), GMIME_ADDRESS_TYPE_CC, content.Cc, mail.Recipients);
    // The blind copy stays out of the headers: it is an envelope recipient only.
    if (const GObjectPtr<InternetAddressList> blind = ParseAddresses(content.BlindCopy))
        CollectAddresses(blind.get(), mail.Recipients);

    GObjectPtr<GMimePart> body = HtmlPart(content.HtmlBody);
    g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(body.get()));
    // The message is serialised only after the body part is attached, so the bytes include the
    // part's headers and content.
    mail.Bytes = MessageBytes(message.get());
    return mail;
}

}  // namespace quorrin

#pragma once

#include <string>
#include <vector>

namespace quorrin {

// What the notification says and to whom. Address values are lists in the usual syntax
// ("a@x.fr, Service <b@y.fr>"); every text is Windows-1252.
struct MailContent {
    std::string From;
    std::string To;
    std::string Cc;         // empty: no Cc header
    std::string BlindCopy;  // in the envelope only, never in a header
    std::string Subject;
    std::string HtmlBody;   // one line, sent as ISO-8859-15
};

// The message ready to go: its text and its SMTP envelope.
struct ComposedMail {
    // The whole message (headers, blank line, body) with CR LF line ends: what is saved as the
    // ".eml" copy and exactly what is sent after DATA.
    std::string Bytes;
    std::string Sender;                   // the first address of From
    std::vector<std::string> Recipients;  // To, Cc and blind copy addresses, in that order
};

// Composes the HTML message: Date, From, Subject (RFC 2047 encoded where it needs it), To, Cc,
// MIME-Version, Content-Type "text/html;charset=iso-8859-15", 8bit body. A character the
// body's character set lacks becomes "?".
ComposedMail ComposeMail(const MailContent& content);

}  // namespace quorrin

#pragma once

#include <string>
#include <vector>

#include "delivery/NetworkTimeouts.h"

namespace quorrin {

// Where and how a message is sent.
struct SmtpServerSettings {
    std::string Host;  // Windows-1252, as configured
    int Port = 25;
    std::string Username;
    std::string Password;
    bool Authenticate = true;
    NetworkTimeouts Timeouts;
};

// The SMTP envelope: addresses as GMime gives them (UTF-8, without angle brackets).
struct SmtpEnvelope {
    std::string Sender;
    std::vector<std::string> Recipients;
};

// Sends one message over one connection: EHLO (HELO when the server refuses EHLO), AUTH LOGIN
// only when authentication is on, a user name is set and the server offers LOGIN, then MAIL,
// RCPT for every recipient, DATA with `message` as it stands, QUIT. The connection is closed
// whatever happens; a server that stays silent past the time-outs fails the send as a refusal
// does. Throws quorrin::Error (UTF-8): the server's refusal as it replied
// ("550 5.1.1 <x@y>: Recipient address rejected"), or the library's text when there was no
// reply to tell ("Failed to connect to ...").
void SendBySmtp(const SmtpServerSettings& server, const SmtpEnvelope& envelope,
                const std::string& message);

}  // namespace quorrin

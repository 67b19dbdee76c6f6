#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ServerProcess.h"

namespace quorrin::test {

// A message the server accepted.
struct ReceivedMail {
    std::string Sender;                   // MAIL FROM
    std::vector<std::string> Recipients;  // every accepted RCPT TO, in order
    std::string Bytes;                    // what followed DATA, dot-stuffing undone
};

// A real SMTP server (aiosmtpd) on 127.0.0.1, on a free port. It keeps what it receives in a
// folder of the test. Whatever its mode, it refuses every recipient whose address starts with
// "refused" (550).
class SmtpServer {
public:
    enum class Mode {
        Login,      // offers AUTH LOGIN and PLAIN, accepts User / Password, requires nothing
        PlainOnly,  // offers AUTH PLAIN only
        NoAuth,     // offers no AUTH
        HeloOnly,   // refuses EHLO
    };
    static constexpr const char* User = "mailer";
    static constexpr const char* Password = "secret";

    explicit SmtpServer(const std::filesystem::path& folder, Mode mode = Mode::Login);

    int Port() const { return process_->Port(); }
    // Every command line received so far, as the client wrote it ("EHLO x", "AUTH LOGIN",
    // "MAIL FROM:<a@b>"); the server hides the arguments of AUTH PLAIN.
    std::vector<std::string> Commands() const;
    // Commands() whose verb is this one, letter case aside ("AUTH", "RCPT").
    std::vector<std::string> Commands(const std::string& verb) const;
    std::vector<ReceivedMail> Mails() const;

private:
    std::filesystem::path folder_;
    std::unique_ptr<ServerProcess> process_;
};

}  // namespace quorrin::test

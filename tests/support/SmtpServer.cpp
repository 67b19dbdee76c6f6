/*
 * Runs smtp_server.py through ServerProcess in one of four modes and reads back what it wrote into
 * the test's folder. The folder holds commands.log with one received command per line, and for
 * message n the files mail-n.envelope and mail-n.eml. The folder is created before the script
 * starts, so the script can write into it. The readers can be called at any time and return only
 * what the files hold at that moment.
 */
#include "support/SmtpServer.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "support/TempDir.h"

namespace quorrin::test {

namespace {

const char* ModeArgument(SmtpServer::Mode mode)
{
    switch (mode) {
    case SmtpServer::Mode::Login: return "login";
    case SmtpServer::Mode::PlainOnly: return "plain-only";
    case SmtpServer::Mode::NoAuth: return "no-auth";
    case SmtpServer::Mode::HeloOnly: return "helo-only";
    }
    // Reached only for a value outside the four listed ones, which then runs the server in login
    // mode.
    return "login";
}

// A missing file gives no lines, because getline fails at once on a stream that did not open.
std::vector<std::string> FileLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

SmtpServer::SmtpServer(const std::filesystem::path& folder, Mode mode) : folder_(folder)
{
    std::filesystem::create_directories(folder_);
    process_ = std::make_unique<ServerProcess>(
        "smtp_server.py", std::vector<std::string>{ModeArgument(mode), folder_.string()});
}

std::vector<std::string> SmtpServer::Commands() const
{
    return FileLines(folder_ / "commands.log");
}

// The command is upper-cased but the verb is not, so the verb must be given in capitals. "mail
// from:<a@b>" matches "MAIL" through the "MAIL " prefix. A verb followed directly by ":" also
// matches.
std::vector<std::string> SmtpServer::Commands(const std::string& verb) const
{
    std::vector<std::string> matching;
    for (const std::string& command : Commands()) {
        const std::string upper = UpperCase(command);
        if (upper == verb || upper.starts_with(verb + " ") || upper.starts_with(verb + ":"))
            matching.push_back(command);
    }
    return matching;
}

std::vector<ReceivedMail> SmtpServer::Mails() const
{
    std::vector<ReceivedMail> mails;
    // Messages are numbered from 1 with no gaps. The first missing or empty envelope file ends the
    // list.
    for (int number = 1;; ++number) {
        const std::filesystem::path stem = folder_ / ("mail-" + std::to_string(number));
        std::vector<std::string> envelope = FileLines(stem.string() + ".envelope");
        if (envelope.empty()) break;
        ReceivedMail mail;
        mail.Sender = envelope.front();
        // The envelope's first line is the sender and every later line is a recipient.
        mail.Recipients.assign(envelope.begin() + 1, envelope.end());
        mail.Bytes = TempDir::Read(stem.string() + ".eml");
        mails.push_back(std::move(mail));
    }
    return mails;
}

}  // namespace quorrin::test

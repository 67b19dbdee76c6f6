#include "delivery/SmtpClient.h"

#include <algorithm>
#include <curl/curl.h>
#include <functional>
#include <string_view>
#include <unistd.h>

#include "delivery/CurlTimeouts.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/MessagePump.h"

namespace quorrin {

namespace {

// What the server said during one session, as libcurl's debug channel hands it over.
struct ServerReplies {
    std::vector<std::string> Lines;
    // The last reply that refused a command (4xx or 5xx). A refused EHLO does not count: the
    // greeting is then made again with HELO.
    std::string Refusal;
    std::string LastCommand;  // the last command line sent

    // The EHLO reply names LOGIN among its AUTH mechanisms ("250-AUTH LOGIN PLAIN").
    bool OffersLogin() const
    {
        for (const std::string& line : Lines) {
            if (line.size() < 9 || !line.starts_with("250") || line.compare(4, 5, "AUTH ") != 0)
                continue;
            if ((" " + line.substr(9) + " ").find(" LOGIN ") != std::string::npos) return true;
        }
        return false;
    }

    void Received(std::string_view line)
    {
        Lines.emplace_back(line);
        if ((line.starts_with('4') || line.starts_with('5')) && !LastCommand.starts_with("EHLO"))
            Refusal = line;
    }
};

void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& take)
{
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        take(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* context)
{
    ServerReplies& replies = *static_cast<ServerReplies*>(context);
    if (type == CURLINFO_HEADER_OUT)
        replies.LastCommand = std::string(data, size);
    else if (type == CURLINFO_HEADER_IN)
        ForEachLine({data, size}, [&replies](std::string_view line) { replies.Received(line); });
    return 0;
}

int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    ProcessMessages();
    return 0;
}

size_t ReadMessage(char* buffer, size_t size, size_t count, void* source)
{
    std::string_view& rest = *static_cast<std::string_view*>(source);
    const size_t taken = std::min(rest.size(), size * count);
    rest.copy(buffer, taken);
    rest.remove_prefix(taken);
    return taken;
}

// The name this machine greets the server with.
std::string HeloName()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
    return name;
}

// One connection to the server, closed (QUIT) when the session ends.
class SmtpSession {
public:
    SmtpSession() : curl_(curl_easy_init()) {}
    ~SmtpSession()
    {
        if (curl_) curl_easy_cleanup(curl_);
        curl_slist_free_all(recipients_);
    }
    SmtpSession(const SmtpSession&) = delete;
    SmtpSession& operator=(const SmtpSession&) = delete;

    CURLcode Send(const SmtpServerSettings& server, bool logIn, const SmtpEnvelope& envelope,
                  const std::string& message)
    {
        if (!curl_) return CURLE_OUT_OF_MEMORY;
        for (const std::string& recipient : envelope.Recipients)
            recipients_ = curl_slist_append(recipients_, recipient.c_str());
        rest_ = message;
        Configure(server, logIn, envelope.Sender);
        return curl_easy_perform(curl_);
    }

    const ServerReplies& Replies() const { return replies_; }

    // What went wrong, for the operator: the server's own words when it refused.
    std::string FailureText(CURLcode result) const
    {
        if (!replies_.Refusal.empty()) return replies_.Refusal;
        return errorText_[0] ? errorText_ : curl_easy_strerror(result);
    }

private:
    // Every libcurl option of a session is set here and nowhere else.
    void Configure(const SmtpServerSettings& server, bool logIn, const std::string& sender)
    {
        const std::string url = "smtp://" + AnsiToUtf8(server.Host) + ":" +
                                std::to_string(server.Port) + "/" + HeloName();
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "smtp");
        ApplyTimeouts(curl_, server.Timeouts);
        if (logIn) {
            curl_easy_setopt(curl_, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
            curl_easy_setopt(curl_, CURLOPT_USERNAME, server.Username.c_str());
            curl_easy_setopt(curl_, CURLOPT_PASSWORD, server.Password.c_str());
        }
        curl_easy_setopt(curl_, CURLOPT_MAIL_FROM, sender.c_str());
        curl_easy_setopt(curl_, CURLOPT_MAIL_RCPT, recipients_);
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_, CURLOPT_READFUNCTION, &ReadMessage);
        curl_easy_setopt(curl_, CURLOPT_READDATA, &rest_);
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errorText_);
        curl_easy_setopt(curl_, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl_, CURLOPT_DEBUGFUNCTION, &OnDebug);
        curl_easy_setopt(curl_, CURLOPT_DEBUGDATA, &replies_);
        curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    }

    CURL* curl_;
    curl_slist* recipients_ = nullptr;
    std::string_view rest_;
    ServerReplies replies_;
    char errorText_[CURL_ERROR_SIZE] = {};
};

// Sends over a new connection. False, with nothing sent, when logging in was asked for but the
// server offers other mechanisms than LOGIN only: libcurl will not go on without logging in.
bool SendOverNewConnection(const SmtpServerSettings& server, bool logIn,
                           const SmtpEnvelope& envelope, const std::string& message)
{
    SmtpSession session;
    const CURLcode result = session.Send(server, logIn, envelope, message);
    if (result == CURLE_OK) return true;
    if (result == CURLE_LOGIN_DENIED && logIn && !session.Replies().OffersLogin()) return false;
    throw Error(session.FailureText(result));
}

}  // namespace

void SendBySmtp(const SmtpServerSettings& server, const SmtpEnvelope& envelope,
                const std::string& message)
{
    if (envelope.Recipients.empty()) throw Error("No recipient address");
    const bool logIn = server.Authenticate && !server.Username.empty();
    if (!SendOverNewConnection(server, logIn, envelope, message))
        SendOverNewConnection(server, false, envelope, message);
}

}  // namespace quorrin

#include "delivery/FtpClient.h"

#include <cerrno>
#include <cstdio>
#include <curl/curl.h>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "delivery/CurlTimeouts.h"
#include "delivery/FtpUrl.h"
#include "platform/Error.h"
#include "platform/MessagePump.h"

namespace quorrin {

// One easy handle per client: libcurl keeps its control connection open between transfers and
// remembers which folder it is in, so a transfer into the folder of the previous one sends no
// folder change. The client tracks its own current folder and names it in every URL, which
// also makes a connection that libcurl had to reopen land in the right folder.
struct FtpClient::Impl {
    StatusHandler onStatus;
    Pumping pumping = Pumping::WindowMessages;
    CURL* curl = nullptr;
    // Transfers run on this multi handle, which also keeps the connection between them. The
    // easy handle stays attached after a transfer, so that its connection can be asked about.
    CURLM* multi = nullptr;
    bool attached = false;
    FtpAddress address;
    std::string username;
    std::string password;
    NetworkTimeouts timeouts;
    std::string folder;
    std::string lastReply;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Impl() { Close(); }

    void Close()
    {
        Detach();
        if (multi) curl_multi_cleanup(multi);
        if (curl) curl_easy_cleanup(curl);
        multi = nullptr;
        curl = nullptr;
        folder.clear();
    }

    void Detach()
    {
        if (attached) curl_multi_remove_handle(multi, curl);
        attached = false;
    }

    void RequireConnection() const
    {
        if (!curl) throw Error("Not connected.");
    }

    void Reply(std::string_view line)
    {
        lastReply = line;
        if (!onStatus) return;
        try {
            onStatus(lastReply);
        } catch (...) {
            // A failing memo must not break the transfer that reports into it.
        }
    }

    static int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* self)
    {
        if (type != CURLINFO_HEADER_IN) return 0;
        std::string_view text(data, size);
        while (!text.empty()) {
            const size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            if (line.ends_with('\r')) line.remove_suffix(1);
            static_cast<Impl*>(self)->Reply(line);
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
        return 0;
    }

    static int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        ProcessMessages();
        return 0;
    }

    // Every operation starts from a clean set of options on the same handle; the connection
    // and libcurl's knowledge of its folder survive the reset.
    void Prepare(const std::string& url)
    {
        Detach();
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(curl, CURLOPT_USERNAME, username.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
        curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        ApplyTimeouts(curl, timeouts);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Impl::OnDebug);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
        if (pumping == Pumping::WindowMessages) {
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Impl::OnProgress);
        }
    }

    static size_t AppendTo(char* data, size_t size, size_t count, void* text)
    {
        static_cast<std::string*>(text)->append(data, size * count);
        return size * count;
    }

    long LastReplyCode() const
    {
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    void Perform()
    {
        errorText[0] = '\0';
        const CURLcode code = Run();
        if (code != CURLE_OK) throw Error(errorText[0] ? errorText : curl_easy_strerror(code));
    }

    // This libcurl leaves the wait before it opens an FTP data connection to its one-second
    // default, which curl_easy_perform sits out on every transfer; here no wait is longer than
    // a few milliseconds, and a socket that becomes ready ends it at once.
    CURLcode Run()
    {
        constexpr int kLongestWaitMs = 5;
        if (curl_multi_add_handle(multi, curl) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
        attached = true;
        for (int running = 1; running;) {
            const CURLMcode step = curl_multi_perform(multi, &running);
            if (step != CURLM_OK) throw Error(curl_multi_strerror(step));
            if (running) curl_multi_poll(multi, nullptr, 0, kLongestWaitMs, nullptr);
        }
        CURLcode result = CURLE_OK;
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl) result = message->data.result;
        return result;
    }

    // Sends one command in the current folder and returns the server's last reply line. A
    // refused command is not a failure of the connection: the caller judges the reply.
    std::string Command(const std::string& command)
    {
        RequireConnection();
        if (command.find_first_of("\r\n") != std::string::npos) {
            throw Error("A line break cannot be part of an FTP command.");
        }
        curl_slist* commands = curl_slist_append(nullptr, ("*" + command).c_str());
        Prepare(FtpUrl(address, folder));
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, commands);
        lastReply.clear();
        try {
            Perform();
        } catch (...) {
            curl_slist_free_all(commands);
            throw;
        }
        curl_slist_free_all(commands);
        return lastReply;
    }
};

FtpClient::FtpClient(StatusHandler onStatus, Pumping pumping) : impl_(std::make_unique<Impl>())
{
    impl_->onStatus = std::move(onStatus);
    impl_->pumping = pumping;
}

FtpClient::~FtpClient() = default;

void FtpClient::Connect()
{
    impl_->Close();
    impl_->address = ParseFtpAddress(Host);
    impl_->username = Username;
    impl_->password = Password;
    impl_->timeouts = Timeouts;
    impl_->curl = curl_easy_init();
    impl_->multi = curl_multi_init();
    if (!impl_->curl || !impl_->multi) {
        impl_->Close();
        throw Error("Out of memory");
    }
    try {
        // A request for the login folder without a listing: connect, USER, PASS, PWD.
        impl_->Prepare(FtpUrl(impl_->address, ""));
        curl_easy_setopt(impl_->curl, CURLOPT_NOBODY, 1L);
        impl_->Perform();
    } catch (...) {
        impl_->Close();
        throw;
    }
}

bool FtpClient::Connected() const
{
    if (!impl_->curl) return false;
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(impl_->curl, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK) return false;
    if (socket == CURL_SOCKET_BAD) return false;
    // An idle control connection has nothing to read; something readable is the server's
    // closing notice or the end of the connection.
    pollfd idle{socket, POLLIN, 0};
    return poll(&idle, 1, 0) == 0;
}

void FtpClient::Disconnect()
{
    impl_->Close();
}

void FtpClient::ChangeDir(const std::string& folder)
{
    impl_->RequireConnection();
    if (folder.empty()) return;
    const std::string target = JoinFtpFolder(impl_->folder, folder);
    impl_->Prepare(FtpUrl(impl_->address, target));
    curl_easy_setopt(impl_->curl, CURLOPT_NOBODY, 1L);
    impl_->Perform();
    impl_->folder = target;
}

void FtpClient::MakeDir(const std::string& folder)
{
    const std::string reply = impl_->Command("MKD " + folder);
    if (!reply.starts_with("257")) throw Error(reply);
}

void FtpClient::Put(const std::string& localPath, const std::string& remoteName)
{
    impl_->RequireConnection();
    FILE* file = std::fopen(localPath.c_str(), "rb");
    if (!file) throw Error("Cannot open file \"" + localPath + "\"");
    // A folder opens like a file here; it must fail before the server creates an empty file.
    struct stat status {};
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) {
        std::fclose(file);
        throw Error("Cannot open file \"" + localPath + "\"");
    }
    try {
        impl_->Prepare(FtpUrl(impl_->address, impl_->folder, remoteName));
        curl_easy_setopt(impl_->curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(impl_->curl, CURLOPT_READDATA, file);
        curl_easy_setopt(impl_->curl, CURLOPT_INFILESIZE_LARGE,
                         static_cast<curl_off_t>(status.st_size));
        impl_->Perform();
    } catch (...) {
        std::fclose(file);
        throw;
    }
    std::fclose(file);
}

void FtpClient::Get(const std::string& remoteName, const std::string& localPath)
{
    impl_->RequireConnection();
    const int descriptor = open(localPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (descriptor < 0) {
        if (errno == EEXIST) throw Error("Destination file already exists: \"" + localPath + "\"");
        throw Error("Cannot create file \"" + localPath + "\"");
    }
    FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        close(descriptor);
        unlink(localPath.c_str());
        throw Error("Cannot create file \"" + localPath + "\"");
    }
    // A failed download leaves no file behind: a partial photo would pass for a present one.
    auto discard = [&] {
        std::fclose(file);
        unlink(localPath.c_str());
    };
    try {
        impl_->Prepare(FtpUrl(impl_->address, impl_->folder, remoteName));
        curl_easy_setopt(impl_->curl, CURLOPT_WRITEDATA, file);
        impl_->Perform();
    } catch (...) {
        discard();
        throw;
    }
    if (std::fflush(file) != 0) {
        discard();
        throw Error("Cannot write file \"" + localPath + "\"");
    }
    std::fclose(file);
}

std::optional<std::string> FtpClient::FileDate(const std::string& remoteName)
{
    const std::string reply = impl_->Command("MDTM " + remoteName);
    if (!reply.starts_with("213 ")) return std::nullopt;
    // "213 20261212151500" or, from some servers, with fractions of a second.
    const std::string stamp = reply.substr(4);
    return stamp.substr(0, stamp.find_first_of(". "));
}

std::optional<std::string> FtpClient::ListFolder(const std::string& command,
                                                 const std::string& folder)
{
    impl_->RequireConnection();
    std::string listing;
    impl_->Prepare(FtpUrl(impl_->address, JoinFtpFolder(impl_->folder, folder)));
    // Without folder changes libcurl names the folder as the command's argument: one command
    // less per listing, and the connection stays where the transfers expect it.
    curl_easy_setopt(impl_->curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(impl_->curl, CURLOPT_CUSTOMREQUEST, command.c_str());
    curl_easy_setopt(impl_->curl, CURLOPT_WRITEFUNCTION, &Impl::AppendTo);
    curl_easy_setopt(impl_->curl, CURLOPT_WRITEDATA, &listing);
    try {
        impl_->Perform();
    } catch (const Error&) {
        // 500: not understood, 502: not implemented, 504: not implemented for an argument.
        const long code = impl_->LastReplyCode();
        if (code == 500 || code == 502 || code == 504) return std::nullopt;
        throw;
    }
    return listing;
}

}  // namespace quorrin

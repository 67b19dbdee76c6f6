/*
 * Builds the ftp URLs handed to libcurl. It splits a "host:port" setting, joins folder changes
 * onto the current folder, and percent-escapes each folder segment and the file name. libcurl's
 * URL API then assembles the full URL.
 */
#include "delivery/FtpUrl.h"

#include <curl/curl.h>

#include "platform/Ansi.h"
#include "platform/Error.h"

namespace quorrin {

namespace {

std::string Escape(const std::string& name)
{
    // Every byte outside letters, digits and "-._~" becomes %XX, "/" included, which is why
    // folders are escaped segment by segment.
    char* escaped = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
    if (!escaped) throw Error("Out of memory");
    std::string result = escaped;
    curl_free(escaped);
    return result;
}

std::string EscapeSegments(const std::string& folder)
{
    std::string path;
    size_t start = 0;
    // Using <= lets an empty folder or a trailing "/" yield an empty last segment, so "a/" gives
    // "a/" and "" gives "".
    while (start <= folder.size()) {
        const size_t slash = folder.find('/', start);
        const size_t end = slash == std::string::npos ? folder.size() : slash;
        path += Escape(folder.substr(start, end - start));
        if (slash == std::string::npos) break;
        path += '/';
        start = slash + 1;
    }
    return path;
}

bool AllDigits(const std::string& text)
{
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

FtpAddress ParseFtpAddress(const std::string& setting)
{
    FtpAddress address;
    // The last colon is used, and only an all-digit suffix counts as a port, so "ftp.x:2121"
    // splits while "ftp.x:abc" stays a whole host.
    const size_t colon = setting.rfind(':');
    if (colon != std::string::npos && AllDigits(setting.substr(colon + 1))) {
        address.Host = setting.substr(0, colon);
        address.Port = setting.substr(colon + 1);
    } else {
        address.Host = setting;
    }
    return address;
}

std::string JoinFtpFolder(const std::string& current, const std::string& change)
{
    std::string folder;
    if (change.starts_with('/')) folder = change;
    else if (current.empty() || current == "/") folder = current + change;
    else folder = current + "/" + change;
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

std::string FtpUrl(const FtpAddress& address, const std::string& folder,
                   const std::string& fileName)
{
    std::string path = "/";
    // The leading "/" of an absolute folder becomes "%2F", which libcurl reads as starting from
    // the root rather than the login folder; "/x/y" gives "/%2Fx/y/".
    if (folder.starts_with('/')) path += "%2F" + EscapeSegments(folder.substr(1));
    else path += EscapeSegments(folder);
    if (!path.ends_with('/')) path += '/';
    path += Escape(fileName);

    CURLU* url = curl_url();
    if (!url) throw Error("Out of memory");
    char* text = nullptr;
    // Any failing step, such as a host libcurl rejects, ends in one error that names the host.
    const bool built = curl_url_set(url, CURLUPART_SCHEME, "ftp", 0) == CURLUE_OK &&
                       curl_url_set(url, CURLUPART_HOST, address.Host.c_str(), 0) == CURLUE_OK &&
                       curl_url_set(url, CURLUPART_PORT, address.Port.c_str(), 0) == CURLUE_OK &&
                       curl_url_set(url, CURLUPART_PATH, path.c_str(), 0) == CURLUE_OK &&
                       curl_url_get(url, CURLUPART_URL, &text, 0) == CURLUE_OK;
    curl_url_cleanup(url);
    if (!built) throw Error("Invalid FTP server address \"" + AnsiToUtf8(address.Host) + "\"");
    std::string result = text;
    curl_free(text);
    return result;
}

}  // namespace quorrin

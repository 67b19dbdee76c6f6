/*
 * Reads one gateway client's configuration section, with the gateway's defaults, and hands its FTP
 * account to the form. File names read from the section are made into names a Windows file can
 * have.
 */
#include "partners/client_feeds/ClientSection.h"

#include <string_view>

#include "app/Defaults.h"
#include "app/TForm1.h"
#include "platform/IniFile.h"

namespace quorrin::gateway {

namespace {

constexpr std::string_view kForbiddenInFileNames = "\\/:*?\"<>|";

}  // namespace

std::string WindowsFileName(const std::string& name)
{
    std::string safe = name;
    // Each forbidden character is replaced in place, so the length is kept: "a/b.xml" becomes
    // "a_b.xml".
    for (char& c : safe)
        if (kForbiddenInFileNames.find(c) != std::string_view::npos) c = '_';
    return safe;
}

ClientSection ReadClientSection(const TForm1& form, const std::string& clientCode)
{
    namespace d = defaults::clientfeeds;
    // For example, partner "P" and code "C1" read the section "P-C1".
    const std::string section = form.PartnerName + "-" + clientCode;
    const auto read = [&](const char* key, const std::string& fallback) {
        return form.Ini->ReadString(section, key, fallback);
    };
    // Both file names are cleaned whether they came from the section or from the default of client
    // code plus extension.
    return {
        .ServeurFTP = read("ServeurFTP", d::ServeurFTP),
        .User = read("User", d::User),
        .PassWord = read("PassWord", d::PassWord),
        .PathFTP = read("PathFTP", d::PathFTP),
        .FileResult = WindowsFileName(read("FileResult", clientCode + d::FileResultExtension)),
        .FileResultZip =
            WindowsFileName(read("FileResultZip", clientCode + d::FileResultZipExtension)),
        .InfoVille = read("InfoVille", d::InfoVille),
    };
}

void UseClientServer(TForm1& form, const ClientSection& section)
{
    form.paramServeur = section.ServeurFTP;
    form.paramUser = section.User;
    form.paramPassword = section.PassWord;
    form.paramRepert = section.PathFTP;
    // This is called once, after all four account fields are set.
    form.ControlsChanged();
}

}  // namespace quorrin::gateway

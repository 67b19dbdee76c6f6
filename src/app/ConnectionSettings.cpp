#include "app/ConnectionSettings.h"

#include <map>

#include "app/ConfigFlags.h"
#include "app/Defaults.h"
#include "app/TForm1.h"
#include "platform/IniFile.h"

namespace quorrin {

namespace {

namespace d = defaults;

constexpr FtpDefaults kPhotoServer{d::marnoth::ServeurFTP, d::marnoth::User, d::marnoth::PassWord,
                                   d::marnoth::PathFTP};
// The NeoWebCar and AxeCibles procedures name the photo server by its host name.
constexpr FtpDefaults kPhotoServerByHostName{d::marnoth::ServeurFTPHostName, d::marnoth::UserShort,
                                             d::marnoth::PassWord, d::marnoth::PathFTP};

constexpr FtpDefaults kParuVendu{d::paruvendu::ServeurFTP, d::paruvendu::User,
                                 d::paruvendu::PassWord, d::partner::PathFTP};
constexpr FtpDefaults kAutoScout24{d::autoscout24::ServeurFTP, d::autoscout24::User,
                                   d::autoscout24::PassWord, d::partner::PathFTP};
constexpr FtpDefaults kTopAnnonces{d::topannonces::ServeurFTP, d::topannonces::User,
                                   d::topannonces::PassWord, d::partner::PathFTP};
constexpr FtpDefaults kNeoWebCar{d::neowebcar::ServeurFTP, d::neowebcar::User,
                                 d::neowebcar::PassWord, d::neowebcar::PathFTP};
constexpr FtpDefaults kAxeCibles{d::axecibles::ServeurFTP, d::axecibles::User,
                                 d::axecibles::PassWord, d::axecibles::PathFTP};
constexpr FtpDefaults kPvo{d::pvo::ServeurFTP, d::pvo::User, d::pvo::PassWord, d::partner::PathFTP};
constexpr FtpDefaults kInfoPress{d::infopress::ServeurFTP, d::infopress::User,
                                 d::infopress::PassWord, d::partner::PathFTP};
constexpr FtpDefaults kAnnoncesJaunes{d::annoncesjaunes::ServeurFTP, d::annoncesjaunes::User,
                                      d::annoncesjaunes::PassWord, d::partner::PathFTP};

const std::map<std::string, ConnectionDefaults>& DefaultsByPartner()
{
    static const std::map<std::string, ConnectionDefaults> table{
        {"PARUVENDU", {kPhotoServer, kParuVendu}},
        {"AUTOREFLEX", {kPhotoServer, kParuVendu}},
        {"LARGUS", {kPhotoServer, kParuVendu}},
        {"AUTOSCOUT24", {kPhotoServer, kAutoScout24}},
        {"VPN", {kPhotoServer, kAutoScout24}},
        {"TOPANNONCES", {kPhotoServer, kTopAnnonces}},
        {"NEOWEBCAR", {kPhotoServerByHostName, kNeoWebCar}},
        {"AXECIBLES", {kPhotoServerByHostName, kAxeCibles}},
        {"PVO", {kPhotoServer, kPvo}},
        {"RAD1", {kPhotoServer, kInfoPress}},
        {"INFOPRESS", {kPhotoServer, kInfoPress}},
        {"ANNONCESJAUNES", {kPhotoServer, kAnnoncesJaunes}},
        {"SITAUTOPRO", {kPhotoServer, std::nullopt}},
        {"LEBONCOIN", {kPhotoServer, std::nullopt}},
    };
    return table;
}

struct FtpEdits {
    std::string& Server;
    std::string& User;
    std::string& Password;
    std::string& Folder;
};

void ReadFtpSection(const IniFile& ini, const std::string& section, const FtpDefaults& defaults,
                    FtpEdits edits)
{
    edits.Server = ini.ReadString(section, "ServeurFTP", defaults.ServeurFTP);
    edits.User = ini.ReadString(section, "User", defaults.User);
    edits.Password = ini.ReadString(section, "PassWord", defaults.PassWord);
    edits.Folder = ini.ReadString(section, "PathFTP", defaults.PathFTP);
}

}  // namespace

ConnectionDefaults ConnectionDefaultsOf(const std::string& partnerName)
{
    const auto& table = DefaultsByPartner();
    const auto found = table.find(partnerName);
    return found == table.end() ? ConnectionDefaults{kPhotoServer, std::nullopt} : found->second;
}

// A trial run asks the photo server nothing: every photo counts as present there, as when
// presence is not tested, so only the transfers a real run would make are reported.
void ReadTestPhotoServer(TForm1& form)
{
    form.TestPhotoServer = !form.DryRun && TestFTPMarnothOn(*form.Ini, form.PartnerName);
}

void FillConnectionEdits(TForm1& form)
{
    const IniFile& ini = *form.Ini;
    const ConnectionDefaults defaults = ConnectionDefaultsOf(form.PartnerName);
    ReadFtpSection(ini, "Marnoth", defaults.PhotoServer,
                   {form.paramServeurMarnoth, form.paramUserMarnoth, form.paramPasswordMarnoth,
                    form.paramRepertMarnoth});
    if (defaults.PartnerServer)
        ReadFtpSection(ini, form.PartnerName, *defaults.PartnerServer,
                       {form.paramServeur, form.paramUser, form.paramPassword, form.paramRepert});
    ReadTestPhotoServer(form);
    form.ControlsChanged();
}

}  // namespace quorrin

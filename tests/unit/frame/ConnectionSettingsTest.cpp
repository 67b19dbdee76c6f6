#include "app/ConnectionSettings.h"

#include "FrameFixture.h"
#include "app/Defaults.h"

namespace quorrin::test {
namespace {

struct Edits {
    std::string Server, User, Password, Folder;
    bool operator==(const Edits&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Edits& e)
{
    return out << e.Server << " | " << e.User << " | " << e.Password << " | " << e.Folder;
}

class ConnectionSettings : public FrameFixture {
protected:
    Edits PartnerEdits() const { return {form.paramServeur, form.paramUser, form.paramPassword, form.paramRepert}; }
    Edits PhotoEdits() const
    {
        return {form.paramServeurMarnoth, form.paramUserMarnoth, form.paramPasswordMarnoth,
                form.paramRepertMarnoth};
    }
};

TEST_F(ConnectionSettings, WithoutConfigurationEveryPartnerGetsItsOwnDefaults)
{
    namespace d = defaults;
    const Edits photo{d::marnoth::ServeurFTP, d::marnoth::User, "Q7rtwMbK", "www/marnoth"};
    const Edits photoByHostName{d::marnoth::ServeurFTPHostName, d::marnoth::UserShort, "Q7rtwMbK", "www/marnoth"};
    const Edits paruVendu{d::paruvendu::ServeurFTP, d::paruvendu::User, "wopprelTk3", ""};
    const Edits autoScout24{d::autoscout24::ServeurFTP, d::autoscout24::User, "8m27h4qq", ""};
    const Edits ownServer{d::pvo::ServeurFTP, d::pvo::User, "Q7rtwMbK", ""};
    const Edits infoPress{d::infopress::ServeurFTP, "", "", ""};
    const struct {
        const char* partner;
        Edits photo;
        Edits partnerServer;
    } cases[] = {
        {"PARUVENDU", photo, paruVendu},
        {"AUTOREFLEX", photo, paruVendu},
        {"LARGUS", photo, paruVendu},
        {"AUTOSCOUT24", photo, autoScout24},
        {"VPN", photo, autoScout24},
        {"TOPANNONCES", photo, {d::topannonces::ServeurFTP, d::topannonces::User, "qelvark2007", ""}},
        {"NEOWEBCAR", photoByHostName, {d::neowebcar::ServeurFTP, d::neowebcar::User, "Q7rtwMbK", "www/sorbane/export"}},
        {"AXECIBLES", photoByHostName, {d::axecibles::ServeurFTP, d::axecibles::User, "Q7rtwMbK", "www/sorbane/export"}},
        {"PVO", photo, ownServer},
        {"RAD1", photo, infoPress},
        {"INFOPRESS", photo, infoPress},
        {"ANNONCESJAUNES", photo, {d::annoncesjaunes::ServeurFTP, d::annoncesjaunes::User, "qzv", ""}},
    };
    for (const auto& c : cases) {
        StartPartner(c.partner, "");
        FillConnectionEdits(form);
        EXPECT_EQ(PhotoEdits(), c.photo) << c.partner;
        EXPECT_EQ(PartnerEdits(), c.partnerServer) << c.partner;
        EXPECT_FALSE(form.TestPhotoServer) << c.partner;
    }
}

TEST_F(ConnectionSettings, ConfiguredValuesWinAndAnEmptyValueStaysEmpty)
{
    StartPartner("AXECIBLES",
                 "[marnoth]\nServeurFTP=127.0.0.1:2121\nUser=photos\nPassWord=\n"
                 "[AxeCibles]\nServeurFTP=127.0.0.1:2122\nPathFTP=in\nTestFTPMarnoth=no\n");
    FillConnectionEdits(form);
    EXPECT_EQ(PhotoEdits(), (Edits{"127.0.0.1:2121", "photos", "", "www/marnoth"}));
    EXPECT_EQ(PartnerEdits(), (Edits{"127.0.0.1:2122", defaults::axecibles::User, "Q7rtwMbK", "in"}));
    EXPECT_TRUE(form.TestPhotoServer);
}

TEST_F(ConnectionSettings, GatewayPartnersLeaveThePartnerEditsToTheirClients)
{
    for (const char* partner : {"SITAUTOPRO", "LEBONCOIN"}) {
        StartPartner(partner, std::string("[") + partner + "]\nServeurFTP=never.read\nTestFTPMarnoth=1\n");
        form.paramServeur = "left alone";
        FillConnectionEdits(form);
        EXPECT_EQ(form.paramServeur, "left alone") << partner;
        EXPECT_EQ(form.paramServeurMarnoth, defaults::marnoth::ServeurFTP) << partner;
        EXPECT_TRUE(form.TestPhotoServer) << partner;
    }
}

}  // namespace
}  // namespace quorrin::test

#include "partners/autoscout24/AutoScout24Settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/TForm1.h"
#include "platform/IniFile.h"
#include "support/TempDir.h"

namespace quorrin {

namespace {

struct Loaded {
    AutoScout24Settings Settings;
    std::unique_ptr<TForm1> Form = std::make_unique<TForm1>();
};

Loaded LoadFor(const std::string& partnerName, const std::string& ini)
{
    test::TempDir dir;
    Loaded loaded;
    loaded.Form->PartnerName = partnerName;
    loaded.Form->Ini = std::make_unique<IniFile>(dir.Write("Quorrin.ini", ini).string());
    loaded.Settings = LoadAutoScout24Settings(*loaded.Form);
    return loaded;
}

}  // namespace

TEST(AutoScout24Settings, FillsTheConnectionEditsFromBothSections)
{
    const Loaded loaded = LoadFor("VPN",
                                  "[Marnoth]\r\nServeurFTP=photos.test\r\n"
                                  "[vpn]\r\nServeurFTP=vpn.test\r\nUser=dealer\r\nPassWord=pw\r\n"
                                  "PathFTP=in\r\nPathTemp=\\TEMP\\VPN\r\nidClient=42\r\n"
                                  "[AUTOSCOUT24]\r\nUser=other\r\n");
    const TForm1& form = *loaded.Form;
    EXPECT_EQ(form.paramServeurMarnoth, "photos.test");
    EXPECT_EQ(form.paramPasswordMarnoth, "Q7rtwMbK");
    EXPECT_EQ(form.paramRepertMarnoth, "www/marnoth");
    EXPECT_EQ(form.paramServeur, "vpn.test");
    EXPECT_EQ(form.paramUser, "dealer");
    EXPECT_EQ(form.paramPassword, "pw");
    EXPECT_EQ(form.paramRepert, "in");
    EXPECT_EQ(loaded.Settings.PathTemp, "\\TEMP\\VPN");
    EXPECT_EQ(loaded.Settings.IdClient, "42");
    EXPECT_FALSE(form.TestPhotoServer);
}

TEST(AutoScout24Settings, BothPartnersShareTheDefaults)
{
    for (const char* partner : {"AUTOSCOUT24", "VPN"}) {
        const Loaded loaded = LoadFor(partner, "[Options]\r\n");
        EXPECT_EQ(loaded.Form->paramPassword, "8m27h4qq") << partner;
        EXPECT_EQ(loaded.Form->paramRepert, "") << partner;
        EXPECT_EQ(loaded.Form->paramServeur, loaded.Form->paramServeurMarnoth) << partner;
        EXPECT_EQ(loaded.Settings.PathTemp, "\\Temp\\AS24") << partner;
    }
}

TEST(AutoScout24Settings, OnlyZeroTurnsThePhotoServerTestOff)
{
    EXPECT_FALSE(LoadFor("VPN", "[VPN]\r\nTestFTPMarnoth=0\r\n").Form->TestPhotoServer);
    EXPECT_TRUE(LoadFor("VPN", "[VPN]\r\nTestFTPMarnoth=no\r\n").Form->TestPhotoServer);
    EXPECT_TRUE(LoadFor("VPN", "[VPN]\r\nTestFTPMarnoth=1\r\n").Form->TestPhotoServer);
}

}  // namespace quorrin

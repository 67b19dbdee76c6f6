#include "partners/autoscout24/AutoScout24Settings.h"

#include "app/ConfigFlags.h"
#include "app/Defaults.h"
#include "app/TForm1.h"
#include "platform/IniFile.h"

namespace quorrin {

AutoScout24Settings LoadAutoScout24Settings(TForm1& form)
{
    const IniFile& ini = *form.Ini;
    namespace marnoth = defaults::marnoth;
    form.paramServeurMarnoth = ini.ReadString("Marnoth", "ServeurFTP", marnoth::ServeurFTP);
    form.paramUserMarnoth = ini.ReadString("Marnoth", "User", marnoth::User);
    form.paramPasswordMarnoth = ini.ReadString("Marnoth", "PassWord", marnoth::PassWord);
    form.paramRepertMarnoth = ini.ReadString("Marnoth", "PathFTP", marnoth::PathFTP);

    namespace partner = defaults::autoscout24;
    const std::string& section = form.PartnerName;
    form.paramServeur = ini.ReadString(section, "ServeurFTP", partner::ServeurFTP);
    form.paramUser = ini.ReadString(section, "User", partner::User);
    form.paramPassword = ini.ReadString(section, "PassWord", partner::PassWord);
    form.paramRepert = ini.ReadString(section, "PathFTP", defaults::partner::PathFTP);
    AutoScout24Settings settings{ini.ReadString(section, "PathTemp", partner::PathTemp),
                                 ini.ReadString(section, "idClient", partner::idClient)};
    form.TestPhotoServer = TestFTPMarnothOn(ini, section);
    form.ControlsChanged();
    return settings;
}

}  // namespace quorrin

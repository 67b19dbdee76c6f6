/*
 * Fills the connection edits, then reads PathTemp and idClient from the ini section named by
 * PartnerName, each with its default; the braced list follows the struct's member order.
 */
#include "partners/autoscout24/AutoScout24Settings.h"

#include "app/ConnectionSettings.h"
#include "app/Defaults.h"
#include "app/TForm1.h"
#include "platform/IniFile.h"

namespace quorrin {

AutoScout24Settings LoadAutoScout24Settings(TForm1& form)
{
    FillConnectionEdits(form);
    const IniFile& ini = *form.Ini;
    const std::string& section = form.PartnerName;
    return {ini.ReadString(section, "PathTemp", defaults::autoscout24::PathTemp),
            ini.ReadString(section, "idClient", defaults::autoscout24::idClient)};
}

}  // namespace quorrin

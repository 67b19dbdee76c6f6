#include "app/ConfigFlags.h"

#include "app/Defaults.h"
#include "platform/IniFile.h"

namespace quorrin {

bool DebugFlagOn(const IniFile& ini)
{
    return ini.ReadString("Options", "Debug", defaults::options::Debug) == "1";
}

bool TestFTPMarnothOn(const IniFile& ini, const std::string& partnerName)
{
    return ini.ReadString(partnerName, "TestFTPMarnoth", defaults::partner::TestFTPMarnoth) != "0";
}

}  // namespace quorrin

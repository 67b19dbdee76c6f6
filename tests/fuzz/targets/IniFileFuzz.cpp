// The INI reader on any file content: never crashes, and a value it returns never exceeds the
// profile limit.
#include <cstdlib>

#include "FuzzInput.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const quorrin::IniFile ini(quorrin::fuzz::WriteScratchFile(data, size));
    for (const char* section : {"Options", "LARGUS", "a", ""}) {
        for (const char* key : {"PathImages", "ServeurFTP", "a", ""}) {
            if (ini.ReadString(section, key, "").size() > 2047) std::abort();
        }
    }
    return 0;
}

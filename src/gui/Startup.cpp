/*
 * Starts a run. It pins the local time zone and parses the options. An unknown option, help or
 * version is answered at once with its exit code. Otherwise the run goes to the window front end
 * when a display exists, and to the console one when it does not.
 */
#include "gui/Startup.h"

#include <cstdio>
#include <string>

#include "gui/CommandLine.h"
#include "gui/ConsoleFrontEnd.h"
#include "gui/WindowFrontEnd.h"
#include "platform/Environment.h"
#include "platform/LocalTimeZone.h"
#include "platform/VersionInfo.h"

namespace quorrin {

namespace {

std::string FileVersion()
{
    // Takes the first FileVersion entry of the executable's version block; the result is empty
    // when there is none.
    for (const auto& [name, value] : ReadVersionBlock(ExecutablePath()))
        if (name == "FileVersion") return value;
    return "";
}

}  // namespace

int RunQuorrin(int argc, char** argv)
{
    PinLocalTimeZone();
    const CommandLine line = ParseCommandLine(argc, argv);
    if (!line.UnknownOption.empty()) {
        std::fprintf(stderr, "Option inconnue : %s\nSyntax : Quorrin \"option\"\n",
                     line.UnknownOption.c_str());
        return kWrongUsage;
    }
    if (line.Help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return kExportFinished;
    }
    if (line.Version) {
        std::printf("Quorrin %s\n", FileVersion().c_str());
        return kExportFinished;
    }
    if (DisplayAvailable()) return RunWindow(argc, argv, line);
    return RunConsole(line);
}

}  // namespace quorrin

#include "gui/Startup.h"

#include "gui/CommandLine.h"
#include "gui/ConsoleFrontEnd.h"
#include "gui/WindowFrontEnd.h"

namespace quorrin {

int RunQuorrin(int argc, char** argv)
{
    if (DisplayAvailable()) return RunWindow(argc, argv);
    return RunConsole(CommandLineParameters(argc, argv));
}

}  // namespace quorrin

#include "gui/CommandLine.h"

#include "platform/Ansi.h"
#include "platform/Environment.h"

namespace quorrin {

std::vector<std::string> CommandLineParameters(int argc, char** argv)
{
    std::vector<std::string> parameters;
    for (int i = 1; i < argc; ++i) parameters.push_back(Utf8ToAnsi(argv[i]));
    return parameters;
}

bool DisplayAvailable()
{
    return !GetEnv("DISPLAY").empty() || !GetEnv("WAYLAND_DISPLAY").empty() ||
           !GetEnv("QT_QPA_PLATFORM").empty();
}

}  // namespace quorrin

#include "gui/Startup.h"

#include <cstdio>

namespace quorrin {

int RunQuorrin(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::fputs("quorrin: the run driver is not built yet\n", stderr);
    return 1;
}

}  // namespace quorrin

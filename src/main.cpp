/*
 * Passes the process arguments to RunQuorrin and returns its exit code.
 */
#include "gui/Startup.h"
#include "platform/VersionBlock.h"

int main(int argc, char** argv)
{
    return quorrin::RunQuorrin(argc, argv);
}

#include "gui/Startup.h"

int main(int argc, char** argv)
{
    return quorrin::RunQuorrin(argc, argv);
}

/*
 * Writes fuzzer input bytes into a file that the readers under test can open.
 */
#include "FuzzInput.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace quorrin::fuzz {

std::string WriteScratchFile(const uint8_t* data, size_t size)
{
    // The name carries the process id and is built once, so each call overwrites this process's
    // one file.
    static const std::string path = "/tmp/quorrin-fuzz-" + std::to_string(getpid()) + ".bin";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
    return path;
}

}  // namespace quorrin::fuzz

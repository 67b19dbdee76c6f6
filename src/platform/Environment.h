#pragma once

#include <string>

namespace quorrin {

// The value of an environment variable ("Windir", "TEMP", "Path" ...); "" when unset.
std::string GetEnv(const std::string& name);

// The running executable (/proc/self/exe), native.
std::string ExecutablePath();

// The folder of the running executable, native, without a trailing slash: where "Quorrin.ini"
// and the overlay images are looked for.
std::string ExecutableFolder();

}  // namespace quorrin

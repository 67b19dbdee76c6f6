#pragma once

#include <functional>

namespace quorrin {

// Long work (record loops, transfers, the image tool) lets pending window messages be processed
// through this one hook, so the window keeps painting and its timer keeps ticking. The front end
// installs its pump; without one, ProcessMessages does nothing.
void SetMessagePump(std::function<void()> pump);
void ProcessMessages();

}  // namespace quorrin

#pragma once

#include <functional>

namespace quorrin {

// How far the current record walk is: records done out of the records it selected. The window
// installs a sink to show a progress bar; without one nothing is reported.
using WalkProgressSink = std::function<void(int done, int total)>;

void SetWalkProgressSink(WalkProgressSink sink);
void ReportWalkProgress(int done, int total);

}  // namespace quorrin

/*
 * Holds one process-wide progress callback and forwards walk counts to it.
 */
#include "app/WalkProgress.h"

#include <utility>

namespace quorrin {

namespace {

WalkProgressSink& Sink()
{
    static WalkProgressSink sink;
    return sink;
}

}  // namespace

void SetWalkProgressSink(WalkProgressSink sink)
{
    Sink() = std::move(sink);
}

void ReportWalkProgress(int done, int total)
{
    // An empty sink drops the report.
    if (Sink()) Sink()(done, total);
}

}  // namespace quorrin

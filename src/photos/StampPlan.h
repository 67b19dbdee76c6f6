#pragma once

#include <string>
#include <vector>

#include "photos/ImageCommand.h"

namespace quorrin {

struct StampRequest {
    std::string Source;         // the photo, a path in the photo store
    std::string OverlayFolder;  // where the overlay images lie (native)
    bool Logo = false;
    std::string Overlay;        // watermark name, "" for none
    std::string Price;          // price tag text, "" for none
};

// What stamping one photo takes: the logo, then the watermark, then the price tag, each
// working on the file the step before wrote, in the working folder.
struct StampPlan {
    std::string Letters;                // "TZ", the watermark's initial, "T", in that order
    std::vector<ImageCommand> Commands;
    std::string Result;                 // what the last command writes; the source without any
};

StampPlan PlanStamp(const StampRequest& request);

}  // namespace quorrin

#pragma once

#include <functional>
#include <map>
#include <string>

#include "partners/autoscout24/FeedRecord.h"

namespace quorrin {

// The cell of one column for one vehicle (Windows-1252).
using FeedColumn = std::function<std::string(const FeedRecord&)>;

// A line layout: its width, and the rules of the columns that are not always empty, keyed by
// the partner's column number (from 1).
struct FeedLayout {
    int Width;
    std::map<int, FeedColumn> Columns;
};

// The 92 columns the AutoScout24 import reads.
const FeedLayout& AutoScout24Layout();
// The same 92 columns followed by VPN's price and booking columns 93 to 96.
const FeedLayout& VpnLayout();

// Appends the record's line: every cell followed by ";", no quoting, then CR LF.
void AppendFeedLine(std::string& feed, const FeedLayout& layout, const FeedRecord& record);

}  // namespace quorrin

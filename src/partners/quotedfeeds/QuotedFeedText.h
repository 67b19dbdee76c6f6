#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The file text of a quoted feed: the header row, CR LF, then the finished rows (each ending
// with CR LF), with the ";" that closes every row taken away. Cells never hold a ";" of their
// own (AppendQuotedCell writes "." for it), so only row ends change. A feed without vehicles is
// CR LF alone. Windows-1252.
std::string QuotedFeedText(std::string_view header, std::string_view finishedRows);

}  // namespace quorrin

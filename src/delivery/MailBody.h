#pragma once

#include <string>

namespace quorrin {

// The one-line HTML body of the notification: a greeting and the single hyperlink to the feed
// file at `link`. Windows-1252 in, Windows-1252 out.
std::string NotificationBody(const std::string& link);

}  // namespace quorrin

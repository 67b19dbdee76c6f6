#pragma once

#include <curl/curl.h>

#include "delivery/NetworkTimeouts.h"

namespace quorrin {

// Puts the limits on a libcurl handle; options do not survive curl_easy_reset. libcurl waits
// for the server's confirmation at the end of an FTP transfer at most 60 s of its own accord.
void ApplyTimeouts(CURL* curl, const NetworkTimeouts& timeouts);

}  // namespace quorrin

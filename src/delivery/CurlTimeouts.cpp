#include "delivery/CurlTimeouts.h"

namespace quorrin {

void ApplyTimeouts(CURL* curl, const NetworkTimeouts& timeouts)
{
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeouts.ConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeouts.SilenceSeconds);
    // Less than one byte a second over the whole limit is a transfer that stopped.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, timeouts.SilenceSeconds);
}

}  // namespace quorrin

/*
 * Sets TZ to the machine's zone file only when unset, then reloads.
 */
#include "platform/LocalTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace quorrin {

void PinLocalTimeZone()
{
    if (std::getenv("TZ")) return;
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}

}  // namespace quorrin

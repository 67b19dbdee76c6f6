#pragma once

namespace quorrin {

// Names the machine's time zone file in TZ when TZ is unset. The C library then reads the file
// once, where an unset TZ makes it look at the file again on every local time it gives: a
// hundred thousand times when the archive of a photo partner is read back.
void PinLocalTimeZone();

}  // namespace quorrin

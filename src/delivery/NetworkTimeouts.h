#pragma once

#include <string>

namespace quorrin {

// How long a network operation may wait before it fails, exactly as if the server had refused
// it: a scheduled run must end even when a server accepts the connection and then says nothing.
struct NetworkTimeouts {
    long ConnectSeconds = 30;  // to reach the server, be greeted and log in; and, within each
                               // operation, to open its data connection
    long SilenceSeconds = 60;  // for any reply, and without a byte moving during a transfer
};

// The limits one setting in seconds ([Options] TimeoutFTP) stands for: the silence limit itself,
// and half of it (rounded up) to connect. Anything but a positive whole number gives the
// built-in 30 s / 60 s, since a limit of 0 would mean waiting for ever.
NetworkTimeouts TimeoutsFromSetting(const std::string& seconds);

}  // namespace quorrin

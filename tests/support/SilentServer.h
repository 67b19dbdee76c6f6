#pragma once

#include <string>

namespace quorrin::test {

// A server on 127.0.0.1 that lets clients connect and then never says a word: the kernel
// completes every connection into the listening socket's backlog, and nothing ever accepts it.
// This is the hung partner server a scheduled run must not wait for.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // "127.0.0.1:<port>", the form a server setting takes.
    std::string Host() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace quorrin::test

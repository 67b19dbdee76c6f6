/*
 * Opens a listening TCP socket on the loopback address that never accepts a connection. The port
 * is left at zero, so the kernel picks a free one, and getsockname reads it back. Any failed step
 * closes the socket and throws.
 */
#include "support/SilentServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace quorrin::test {

SilentServer::SilentServer() : socket_(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket_, 16) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error("cannot open a listening socket for the silent server");
    }
    // sin_port comes back in network byte order.
    port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer()
{
    close(socket_);
}

std::string SilentServer::Host() const
{
    return "127.0.0.1:" + std::to_string(port_);
}

}  // namespace quorrin::test

#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace quorrin::test {

// One of the Python server scripts beside this file, run by Debian's python3: it binds
// 127.0.0.1 on a free port and prints that port on a line of its own once it listens. The
// constructor returns once the server listens; the destructor stops it.
class ServerProcess {
public:
    ServerProcess(const std::string& script, const std::vector<std::string>& arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace quorrin::test

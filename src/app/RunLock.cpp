/*
 * Takes an exclusive non-blocking flock on a descriptor of the working folder itself. While
 * another process holds the lock, it retries every 100 ms until a deadline. The descriptor stays
 * open in fd_ for the object's lifetime, which keeps the lock; closing it in the destructor
 * releases the lock.
 */
#include "app/RunLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/Error.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

bool TryLock(int fd)
{
    return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

RunLock::RunLock(const std::string& folder, int waitSeconds,
                 const std::function<void()>& waiting, const std::function<void()>& poll)
{
    const std::string path = ResolvePath(folder);
    fd_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) throw Error("Cannot open folder " + path + " " + std::strerror(errno));
    if (TryLock(fd_)) return;

    waiting();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (TryLock(fd_)) return;
    }
    // On timeout the descriptor is closed and reset to -1 before throwing, because the destructor
    // never runs for a constructor that throws.
    close(fd_);
    fd_ = -1;
    throw Error("Une autre exportation est toujours en cours après " +
                std::to_string(waitSeconds) + " s d'attente (" + path +
                ") : exportation abandonnée");
}

RunLock::~RunLock()
{
    if (fd_ >= 0) close(fd_);
}

}  // namespace quorrin

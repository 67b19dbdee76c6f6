#pragma once

#include <functional>
#include <string>

namespace quorrin {

// The one-run-at-a-time lock of an installation: an advisory lock on the working folder itself,
// which every run shares with the image tool's step files (so no lock file is left among the
// run's files). The system drops it when the process ends, however it ends, so a crashed run
// never blocks the next one.
class RunLock {
public:
    // Takes the lock on folder, which must exist. While another run holds it,
    // calls waiting once, then tries again every 100 ms (calling poll between tries) for at most
    // waitSeconds. Throws Error when the lock could not be had in that time.
    RunLock(const std::string& folder, int waitSeconds, const std::function<void()>& waiting,
            const std::function<void()>& poll);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace quorrin

#include "platform/MessagePump.h"

#include <utility>

namespace quorrin {

namespace {

std::function<void()>& Pump()
{
    static std::function<void()> pump;
    return pump;
}

bool pumping = false;

// A status event raised during a transfer inside a timer tick must not pump again.
struct PumpingScope {
    PumpingScope() { pumping = true; }
    ~PumpingScope() { pumping = false; }
};

}  // namespace

void SetMessagePump(std::function<void()> pump)
{
    Pump() = std::move(pump);
}

void ProcessMessages()
{
    if (!Pump() || pumping) return;
    PumpingScope scope;
    Pump()();
}

}  // namespace quorrin

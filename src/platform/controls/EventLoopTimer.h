// The program's own timers: precise Qt timers on the event loop.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/TimerEngine.h"

namespace platform {

// A precise timer on the event loop of the thread that makes it.
std::unique_ptr<TimerEngine> NewEventLoopTimer(int interval_ms, std::function<void()> tick);

}  // namespace platform

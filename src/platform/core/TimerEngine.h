// The timer service's seam: a repeating timer as the controls use one. The
// program's timers run on the event loop; a test makes timers it ticks itself,
// so a tick comes exactly when the test says.
#pragma once

#include <functional>
#include <memory>

namespace platform {

// One repeating timer: while started it calls its tick once every interval.
// Starting one that runs, or stopping one that stands, changes nothing.
class TimerEngine {
 public:
  virtual ~TimerEngine() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

// Makes a stopped timer of `interval_ms` that calls `tick`.
using TimerFactory =
    std::function<std::unique_ptr<TimerEngine>(int interval_ms, std::function<void()> tick)>;

}  // namespace platform

// The timer service a test drives: timers that tick only when the test says,
// so a test of the one-second tick runs without waiting and without races.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/TimerEngine.h"

class ManualTimers {
 public:
  // Makes the timers of the services under test.
  platform::TimerFactory Factory();
  // One tick of every timer that runs, in the order they were made.
  void TickRunning();

 private:
  struct Timer;
  class Engine;

  std::shared_ptr<std::vector<std::weak_ptr<Timer>>> timers_ =
      std::make_shared<std::vector<std::weak_ptr<Timer>>>();
};

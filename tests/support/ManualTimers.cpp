// Timers ticked by hand.
#include "support/ManualTimers.h"

#include <functional>
#include <utility>

struct ManualTimers::Timer {
  std::function<void()> tick;
  bool running = false;
};

// One timer as its control holds it; the list holds it weakly, so a timer
// gone with its control simply drops out.
class ManualTimers::Engine : public platform::TimerEngine {
 public:
  explicit Engine(std::shared_ptr<Timer> timer) : timer_(std::move(timer)) {}
  void Start() override { timer_->running = true; }
  void Stop() override { timer_->running = false; }

 private:
  std::shared_ptr<Timer> timer_;
};

platform::TimerFactory ManualTimers::Factory() {
  return [timers = timers_](int, std::function<void()> tick) {
    auto timer = std::make_shared<Timer>();
    timer->tick = std::move(tick);
    timers->push_back(timer);
    return std::make_unique<Engine>(std::move(timer));
  };
}

void ManualTimers::TickRunning() {
  // A tick may make or drop timers: go over the ones there are now.
  const std::vector<std::weak_ptr<Timer>> now = *timers_;
  for (const auto& weak : now)
    if (const auto timer = weak.lock(); timer && timer->running) timer->tick();
}

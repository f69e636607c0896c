// The program's timers: Qt timers on the event loop, precise to the
// millisecond, since a play's end is found by the first tick after it.
#include "platform/controls/EventLoopTimer.h"

#include <QTimer>
#include <utility>

namespace platform {

namespace {

class EventLoopTimer : public TimerEngine {
 public:
  EventLoopTimer(int interval_ms, std::function<void()> tick) {
    timer_.setInterval(interval_ms);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
  }
  void Start() override {
    if (!timer_.isActive()) timer_.start();
  }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<TimerEngine> NewEventLoopTimer(int interval_ms, std::function<void()> tick) {
  return std::make_unique<EventLoopTimer>(interval_ms, std::move(tick));
}

}  // namespace platform

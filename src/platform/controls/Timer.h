// A timer control: one-second ticks from the timer service, while enabled.
#pragma once

#include <QObject>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/core/TimerEngine.h"

namespace platform {

// A timer of 1000 ms ticks, or of the interval it is made with. Enabling it
// while it runs changes nothing.
class TTimer : public QObject, public TObject {
  Q_OBJECT
 public:
  static constexpr int kIntervalMs = 1000;

  // The ticks come from a timer of the services in force when it is made.
  explicit TTimer(QObject* parent, int interval_ms = kIntervalMs);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_ms_; }
  TNotifyEvent OnTimer;

 private:
  int interval_ms_;
  std::unique_ptr<TimerEngine> engine_;
  bool enabled_ = false;
};

}  // namespace platform

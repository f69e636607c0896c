// A timer control: one-second ticks from the timer service, while enabled.
#pragma once

#include <QObject>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/core/TimerEngine.h"

namespace platform {

// A timer of 1000 ms ticks. Enabling it while it runs changes nothing.
class TTimer : public QObject, public TObject {
  Q_OBJECT
 public:
  static constexpr int kIntervalMs = 1000;

  // The ticks come from a timer of the services in force when it is made.
  explicit TTimer(QObject* parent);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return kIntervalMs; }
  TNotifyEvent OnTimer;

 private:
  std::unique_ptr<TimerEngine> engine_;
  bool enabled_ = false;
};

}  // namespace platform

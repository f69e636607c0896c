// The timer control on the timer service.
#include "platform/controls/Timer.h"

#include "platform/core/Services.h"

namespace platform {

// The callback captures this, so the engine must not outlive the timer; it is started only through
// SetEnabled.
TTimer::TTimer(QObject* parent, int interval_ms)
    : QObject(parent),
      interval_ms_(interval_ms),
      engine_(services().new_timer(interval_ms, [this] { Fire(OnTimer, this); })) {}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
  // Keeps a repeated call from reaching Start or Stop again.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled)
    engine_->Start();
  else
    engine_->Stop();
}

}  // namespace platform

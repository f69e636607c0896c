// The stall watch's readings.
#include "platform/media/StallWatch.h"

namespace platform {

bool StallWatch::Stalled(bool playing, std::int64_t position_ms, std::int64_t now_ms) {
  if (!playing) {
    Reset();
    return false;
  }
  // After a reset the empty position equals no reading, so the first one only starts the clock.
  if (position_ms_ != position_ms) {
    position_ms_ = position_ms;
    still_since_ms_ = now_ms;
    return false;
  }
  // Still since 5000, this holds from 15000 on, at each reading until the position changes.
  return now_ms - still_since_ms_ >= kStillLimitMs;
}

}  // namespace platform

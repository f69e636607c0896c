// Tells a play that stands still: its position has not moved for a while
// although the device says it plays. A damaged file can leave the engine so,
// without a word, and a morning run would then never close.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class StallWatch {
 public:
  static constexpr std::int64_t kStillLimitMs = 10'000;

  // Takes one reading of the device; true once the position has stood still
  // for the limit while playing. Pauses and stops are not stalls.
  bool Stalled(bool playing, std::int64_t position_ms, std::int64_t now_ms);
  void Reset() { position_ms_.reset(); }

 private:
  std::optional<std::int64_t> position_ms_;  // the last position seen moving
  std::int64_t still_since_ms_ = 0;
};

}  // namespace platform

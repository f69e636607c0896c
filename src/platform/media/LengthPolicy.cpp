// The length rules: an estimate that follows the engine's news and the
// position, an exact length held, and the end fixed where the stream stopped.
#include "platform/media/LengthPolicy.h"

#include <algorithm>
#include <utility>

namespace platform {

void LengthPolicy::Open(LengthReading reading) {
  Reset();
  length_ms_ = reading.ms;
  exact_ = reading.exact;
}

// A length the engine has not given keeps a step ahead of the furthest point
// played, so that nothing takes the start, or any point short of the end, for
// the end; and a seek back does not draw it in under what has played.
std::int64_t LengthPolicy::Length(const LengthSource& read) {
  Learn(read);
  if (length_ms_ < 0) return std::max(reach_ms_, position_ms_) + 1;
  return length_ms_;
}

std::int64_t LengthPolicy::Position(std::int64_t engine_ms, const LengthSource& read) {
  if (engine_ms >= 0) position_ms_ = engine_ms;
  reach_ms_ = std::max(reach_ms_, position_ms_);
  Learn(read);
  FollowPosition(read);
  return position_ms_;
}

// At the engine's end of stream the length is where the stream really
// stopped, which an estimate only approached; it is the file's exact length
// from then on. Any other end rests at the length known.
std::int64_t LengthPolicy::EndLength(bool stream_ended, const PositionSource& stopped_at) {
  if (end_ms_) return *end_ms_;
  std::int64_t end = std::max<std::int64_t>(length_ms_, 0);
  if (stream_ended && !exact_) {
    const std::int64_t engine_ms = stopped_at();
    if (engine_ms >= 0) position_ms_ = std::max(position_ms_, engine_ms);
    end = position_ms_;
    length_ms_ = end;
    exact_ = true;
  }
  end_ms_ = end;
  return end;
}

// An estimated length is asked again when it is unknown or the engine says it
// changed, and never left at or below what has already played.
void LengthPolicy::Learn(const LengthSource& read) {
  if (exact_ && length_ms_ >= 0) return;
  if (length_ms_ >= 0 && !std::exchange(duration_changed_, false)) return;  // nothing new
  const LengthReading reading = read();
  // Learnt while playing, a duration is the parser's reckoning: still an estimate.
  if (reading.ms >= 0) length_ms_ = std::max(reading.ms, position_ms_ + 1);
}

// Playing on past the length known so far: the file is longer than reckoned.
// Only the engine's end of stream ends it, so an estimate moves ahead of the
// position. An exact length is passed only in the instant before that end.
void LengthPolicy::FollowPosition(const LengthSource& read) {
  if (length_ms_ < 0 || position_ms_ < length_ms_) return;
  if (exact_) {
    // An empty stream is at its end at once; any other waits for the engine.
    position_ms_ = std::max<std::int64_t>(length_ms_ - 1, 0);
    return;
  }
  length_ms_ = std::max(read().ms, position_ms_ + 1);
}

}  // namespace platform

// The rules for a media file's length and the position reported with it, kept
// apart from the engine that reads them: the device feeds in what the engine
// says and reports what these rules make of it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// One reading of the engine's length; -1 when it knows none.
struct LengthReading {
  std::int64_t ms = -1;
  bool exact = false;  // stated by the stream, not reckoned from its bitrate
};

// The length as far as the engine knows it: exact when the stream states it,
// else an estimate that follows what playing learns, until the end fixes it
// where the stream really stopped; while the engine gives none, a step ahead of
// what has played. Position equals length at the end and only there, which is
// what the player's end-of-track rule asks.
class LengthPolicy {
 public:
  // Asks the engine for its length now. Called only when a fresh reading can
  // change the answer: each is a query of the engine's pipeline.
  using LengthSource = std::function<LengthReading()>;
  // Asks the engine where the stream stands now; -1 when it cannot tell.
  using PositionSource = std::function<std::int64_t()>;

  // A new file, whose `reading` was taken right after its preroll; nothing of
  // the one before holds.
  void Open(LengthReading reading);
  // Forgets the file: unknown length, position 0, nothing fixed.
  void Reset() { *this = LengthPolicy(); }
  // The engine said its duration changed: an estimate is asked again at the
  // next read. An exact length takes no such news.
  void NoteDurationChanged() { duration_changed_ = true; }

  // Before the end: the length, never at or below what has played while the
  // engine gives none.
  std::int64_t Length(const LengthSource& read);
  // Before the end: the position to report, given the engine's (-1 when it
  // could not tell, which keeps the last one).
  std::int64_t Position(std::int64_t engine_ms, const LengthSource& read);
  // At the end: the length, which is also the position. `stream_ended` is the
  // engine's own end of stream (not a failure, not a seek to the end).
  std::int64_t EndLength(bool stream_ended, const PositionSource& stopped_at);

  // A seek or a give-up leaves the end: the length it fixed no longer holds.
  void LeaveEnd() { end_ms_.reset(); }
  // A seek landed at `position_ms`: playing goes on from there.
  void Sought(std::int64_t position_ms) {
    position_ms_ = position_ms;
    reach_ms_ = std::max(reach_ms_, position_ms);
  }
  bool Exact() const { return exact_; }
  // The engine has given a length, stated or estimated.
  bool Known() const { return length_ms_ >= 0; }

 private:
  void Learn(const LengthSource& read);
  void FollowPosition(const LengthSource& read);

  std::int64_t length_ms_ = -1;
  bool exact_ = false;
  bool duration_changed_ = false;
  std::int64_t position_ms_ = 0;        // the last position reported
  std::int64_t reach_ms_ = 0;           // the furthest position reported
  std::optional<std::int64_t> end_ms_;  // fixed once the end is reached
};

}  // namespace platform

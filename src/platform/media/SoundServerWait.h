// Waiting at log-on for a sound server that is installed but cannot play yet:
// the server often starts alongside the program, and answers a moment before
// it has made its outputs; a song opened before then would never be heard.
#pragma once

#include <functional>

#include "platform/media/GstRefs.h"

namespace platform {

// The wait of one open at log-on, bounded from the open's start: 30 s, or
// AUBADE_SOUND_SERVER_WAIT_MS. The open may look for the server, and try its
// output again after a failure, as long as the bound lasts.
class SoundServerWait {
 public:
  SoundServerWait();

  // Whether a sound server is installed here, so that one is worth waiting
  // for: the card must not be taken from a server that comes later.
  bool Expected() const { return expected_; }
  // Whether the bound has not passed yet.
  bool Lasts() const;
  // Whether a server answered any look so far, with an output or without.
  bool Answered() const { return answered_; }

  // What one look finds: the server's sink, connected, when the server
  // answers and has an output to play into; `answered` set when it answers.
  using Look = std::function<GstElementRef(bool& answered)>;
  // Looks until a look finds the sink or the bound has passed; empty then
  // (with a warning that says what was missing). Throws EAbort once the end
  // of the program is asked (EndRequest.h).
  GstElementRef Await(const Look& look);
  // The pause between two tries; throws EAbort once the end is asked.
  void Rest() const;

  long long WaitedMs() const;
  int BoundMs() const { return bound_ms_; }

 private:
  [[noreturn]] void GiveUp() const;

  bool expected_;
  int bound_ms_;
  gint64 started_us_;
  bool answered_ = false;
};

}  // namespace platform

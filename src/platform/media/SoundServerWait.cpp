// The wait for a late sound server: whether one is expected, how long to wait
// for it, and the looking itself.
#include "platform/media/SoundServerWait.h"

#include <cstdlib>

#include "platform/core/EndRequest.h"
#include "platform/core/Exception.h"
#include "platform/core/Logging.h"

namespace platform {

namespace {

// How long an open waits at most, and how often it looks.
constexpr int kServerWaitMs = 30'000;
constexpr int kServerLookIntervalMs = 250;
constexpr const char* kServerWaitVariable = "AUBADE_SOUND_SERVER_WAIT_MS";

bool SoundServerInstalled() {
  for (const char* program : {"pipewire-pulse", "pulseaudio"}) {
    const GCharsRef found(g_find_program_in_path(program));
    if (found) return true;
  }
  return false;
}

int ServerWaitMs() {
  const char* text = std::getenv(kServerWaitVariable);
  if (!text || !*text) return kServerWaitMs;
  char* end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  return *end == '\0' && ms >= 0 && ms <= 10L * kServerWaitMs ? static_cast<int>(ms)
                                                              : kServerWaitMs;
}

}  // namespace

SoundServerWait::SoundServerWait()
    : expected_(SoundServerInstalled()),
      bound_ms_(ServerWaitMs()),
      started_us_(g_get_monotonic_time()) {
  if (!expected_) qCDebug(MediaLog, "no sound server installed: no wait for one");
}

bool SoundServerWait::Lasts() const {
  return expected_ && g_get_monotonic_time() < started_us_ + gint64{bound_ms_} * 1000;
}

long long SoundServerWait::WaitedMs() const {
  return static_cast<long long>((g_get_monotonic_time() - started_us_) / 1000);
}

void SoundServerWait::Rest() const {
  if (!RestUnlessEndAsked(kServerLookIntervalMs)) GiveUp();
}

// A session that logs out during the wait ends the program at once: the
// song would only start to be cut off, and the output must stay as it is.
void SoundServerWait::GiveUp() const {
  qCDebug(MediaLog, "the end was asked after %lld ms of the wait for the sound server", WaitedMs());
  throw EAbort("the end was asked during the wait for the sound server");
}

GstElementRef SoundServerWait::Await(const Look& look) {
  if (!expected_) return {};
  GstElementRef found;
  for (bool told = false;; told = true) {
    bool answered = false;
    found = look(answered);
    answered_ = answered_ || answered;
    if (EndAsked()) GiveUp();
    if (found || !Lasts()) break;
    if (!told) qCDebug(MediaLog, "waiting up to %d ms for the sound server", bound_ms_);
    Rest();
  }
  if (!found) {
    qCWarning(MediaLog, "waited %lld ms of at most %d for the sound server: %s", WaitedMs(),
              bound_ms_, answered_ ? "it answers but has no output to play into" : "none answered");
    return {};
  }
  qCDebug(MediaLog, "waited %lld ms of at most %d for the sound server: it answers with an output",
          WaitedMs(), bound_ms_);
  return found;
}

}  // namespace platform

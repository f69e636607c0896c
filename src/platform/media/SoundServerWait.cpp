// The wait for a late sound server: whether one is expected, how long to wait
// for it, and the looking itself.
#include "platform/media/SoundServerWait.h"

#include <cstdlib>

#include "platform/core/Logging.h"

namespace platform {

namespace {

// How long an open waits at most, and how often it looks.
constexpr int kServerWaitMs = 30'000;
constexpr int kServerLookIntervalMs = 250;
constexpr const char* kServerWaitVariable = "AUBADE_SOUND_SERVER_WAIT_MS";

// A sound server is expected on this machine when one is installed: then the
// card must not be taken directly, or the server could not have it later.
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

GstElementRef WaitForSoundServer(const std::function<GstElementRef()>& connect) {
  if (!SoundServerInstalled()) {
    qCDebug(MediaLog, "no sound server installed: no wait for one");
    return {};
  }
  const int bound_ms = ServerWaitMs();
  const gint64 started_us = g_get_monotonic_time();
  const gint64 deadline = started_us + gint64{bound_ms} * 1000;
  GstElementRef answered;
  while (!(answered = connect()) && g_get_monotonic_time() < deadline)
    g_usleep(gulong{kServerLookIntervalMs} * 1000);
  const auto waited_ms = static_cast<long long>((g_get_monotonic_time() - started_us) / 1000);
  if (!answered) {
    qCWarning(MediaLog, "waited %lld ms of at most %d for the sound server: none answered",
              waited_ms, bound_ms);
    return {};
  }
  qCDebug(MediaLog, "waited %lld ms of at most %d for the sound server: it answers", waited_ms,
          bound_ms);
  return answered;
}

}  // namespace platform

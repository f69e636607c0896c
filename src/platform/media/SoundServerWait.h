// Waiting at log-on for a sound server that is installed but not up yet: the
// server often starts alongside the program, and a song opened on a stand-in
// output before it came would never be heard.
#pragma once

#include <functional>

#include "platform/media/GstRefs.h"

namespace platform {

// Tries `connect` (one attempt to reach the server's sink, empty when the
// server does not answer) until it answers or the bound has passed: 30 s, or
// AUBADE_SOUND_SERVER_WAIT_MS. Returns the connected sink; empty at once when
// no sound server is installed, or when none answered in time.
GstElementRef WaitForSoundServer(const std::function<GstElementRef()>& connect);

}  // namespace platform

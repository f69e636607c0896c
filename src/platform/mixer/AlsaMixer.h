// The production mixer: the ALSA simple mixer of the `default` device.
#pragma once

#include <memory>

#include "platform/mixer/Mixer.h"

namespace platform {

// The mixer of the device number (0 is `default`), or null when it cannot be opened.
std::unique_ptr<Mixer> OpenAlsaMixer(int device);

// Starts opening the `default` device's mixer on a background thread; the next
// OpenAlsaMixer(0) takes that mixer instead of opening one itself. Opening goes
// through the sound server's ALSA plugin, which loads its libraries and
// connects to the server twice: some 10 ms of the program's start. The levels
// are still read when the mixer is used, not when it opened.
void OpenAlsaMixerEarly();

// Closes the mixer OpenAlsaMixerEarly opened if nobody took it.
void DropEarlyAlsaMixer();

}  // namespace platform

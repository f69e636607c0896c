// The production mixer: the ALSA simple mixer of the `default` device.
#pragma once

#include <memory>

#include "platform/mixer/Mixer.h"

namespace platform {

// The mixer of the device number (0 is `default`), or null when it cannot be opened.
std::unique_ptr<Mixer> OpenAlsaMixer(int device);

// Starts opening two of the `default` device's mixers on a background thread;
// the next two OpenAlsaMixer(0) take them instead of opening one themselves
// (the start's reading of the volume, and a morning run's look at the output
// once its song is open, which would otherwise lie on the way to its sound). Opening goes
// through the sound server's ALSA plugin, which loads its libraries and
// connects to the server twice: some 10 ms of the program's start. The levels
// are still read when the mixer is used, not when it opened.
void OpenAlsaMixerEarly();

// Closes the mixers OpenAlsaMixerEarly opened that nobody took.
void DropEarlyAlsaMixer();

}  // namespace platform

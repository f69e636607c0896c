// The sound server's mixer: an output (sink) of PulseAudio, or of PipeWire's
// PulseAudio service, through the server's own client library. It reaches
// the output this process's sound really plays into, found when it opens,
// whatever the server's default was when the program started. Every mixer
// of the process shares one connection to the server.
#pragma once

#include <memory>

#include "platform/mixer/Mixer.h"

namespace platform {

// The mixer of the output this process plays into (its newest stream's
// sink), else of the server's default output; null when no server answers
// or it has no output. Never starts a server.
std::unique_ptr<Mixer> OpenPulseMixer();

// Starts connecting to the sound server on a thread of its own, so that the
// first mixer finds the connection made: the first connection loads the
// client library's state, some milliseconds of the program's start.
void ConnectSoundServerEarly();
// Closes the process's connection to the sound server.
void DropSoundServerLink();

}  // namespace platform

// The sound server's mixer: an output (sink) of PulseAudio, or of PipeWire's
// PulseAudio service, through the server's own client library. It reaches
// the output this process's sound really plays into, found when it opens,
// whatever the server's default was when the program started.
#pragma once

#include <memory>

#include "platform/mixer/Mixer.h"

namespace platform {

// The mixer of the output this process plays into (its newest stream's
// sink), else of the server's default output; null when no server answers
// or it has no output. Never starts a server.
std::unique_ptr<Mixer> OpenPulseMixer();

// The system mixer: the sound server's when one answers, else the card's.
std::unique_ptr<Mixer> OpenSystemMixer(int device);

// Starts opening one sound server mixer on a thread of its own, for the
// start's reading of the volume, which the next OpenSystemMixer takes: the
// first connection loads the client library's state, some milliseconds of
// the program's start. It reaches the output that is the default then; the
// levels are read when it is used. Only the first open takes it, so every
// later look, a morning run's above all, finds the output afresh.
void OpenSystemMixerEarly();
// Closes the mixer OpenSystemMixerEarly opened if nobody took it.
void DropEarlySystemMixer();

}  // namespace platform

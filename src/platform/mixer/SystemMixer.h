// The system mixer: the sound server's output when a server answers, else
// the card's. It turns to any output either of them named, so that what a
// morning run changed can be given back on the output it changed, whichever
// mixer reached that output then.
#pragma once

#include <memory>

#include "platform/mixer/Mixer.h"

namespace platform {

// The mixer of the first device (the only one offered): the sound server's
// when one answers, else the card's; null when neither opens.
std::unique_ptr<Mixer> OpenSystemMixer(int device);

// Starts connecting to the sound server ahead, for the start's first reading
// of the volume; the first mixer then finds the connection made.
void OpenSystemMixerEarly();
// Lets go of the sound server's connection at the program's end.
void DropEarlySystemMixer();

}  // namespace platform

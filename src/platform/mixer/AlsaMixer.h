// The card's mixer: the ALSA simple mixer of the `default` device, the
// answer when no sound server runs. It names its output by the card's id
// ("alsa:PCH"), a name that finds the card again in a later process.
#pragma once

#include <memory>
#include <string>

#include "platform/mixer/Mixer.h"

namespace platform {

// The mixer of the device number (0 is `default`), or null when it cannot be opened.
std::unique_ptr<Mixer> OpenAlsaMixer(int device);

// Whether the output's name is one the card's mixer gave ("alsa:...").
bool IsCardOutput(const std::string& output);
// The card's mixer of an output it named, or null when that card is not there.
std::unique_ptr<Mixer> OpenAlsaMixerOf(const std::string& output);

}  // namespace platform

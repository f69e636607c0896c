// The card's mixer: the ALSA simple mixer of the `default` device, the
// answer when no sound server runs.
#pragma once

#include <memory>

#include "platform/mixer/Mixer.h"

namespace platform {

// The mixer of the device number (0 is `default`), or null when it cannot be opened.
std::unique_ptr<Mixer> OpenAlsaMixer(int device);

}  // namespace platform

// The default morning tune: a soft music-box melody in D major over a slow
// chord pad, about 26 seconds long.
#pragma once

#include "Synth.h"

namespace tune {

// Renders the whole tune, faded at both ends and normalised below full scale.
synth::Stereo ComposeMorningTune();

}  // namespace tune

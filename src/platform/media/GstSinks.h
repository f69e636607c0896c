// The output elements a playbin plays into: the desktop's sound output, or a
// silent clocked stand-in, and an X video sink, or a silent one with no display.
#pragma once

#include "platform/media/GstRefs.h"

namespace platform {

// A fresh audio sink of the kind this process found working: pulsesink when a
// sound server answers, else alsasink when the sound card opens, else a fakesink
// that still keeps time so that playback lasts as long and ends with EOS.
GstElementRef NewAudioSink();

// A fresh video sink: xvimagesink or ximagesink, whichever this process found
// working on the X display; a clocked fakesink when there is no display, so
// that video never takes the program down.
GstElementRef NewVideoSink();

}  // namespace platform

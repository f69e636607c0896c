// The output elements a playbin plays into: the desktop's sound output, or a
// silent clocked stand-in, and an X video sink, or a silent one with no display.
#pragma once

#include "platform/media/GstRefs.h"
#include "platform/media/SoundServerWait.h"

namespace platform {

// The audio sink for an open: pulsesink when a sound server answers, else
// alsasink when the sound card opens, else a fakesink that still keeps time so
// that playback lasts as long and ends with EOS. The sound server, once found,
// is kept; the card or the silent sink is looked for again at every open.
GstElementRef NewAudioSink();

// The sound server's sink for an open at log-on, once the server answers and
// has an output to play into (a default sink other than its null stand-in):
// looked for until then, within `wait`'s bound; empty when the bound passed.
// The server is kept for later opens.
GstElementRef AwaitServerSink(SoundServerWait& wait);

// The silent stand-in that keeps time: a clocked fakesink.
GstElementRef NewSilentAudioSink();

// Finds the audio output anew, for the sinks made from now on: the one found
// before may have gone since (a sound server that stopped). True when another
// kind of output was found.
bool RefindAudioSink();

// Looks for the audio output the first time it is asked for (from any thread,
// the early start's among them) and returns the factory found.
const char* ChooseAudioSink();

// Both looks above leave the server's sink connected (at READY) when they find
// one, and the next NewAudioSink (or the log-on wait's first look) hands out
// that element instead of a fresh one, sparing the open a second connection
// to the server.

// The video sink to give playbin: a clocked fakesink when there is no display,
// so that video never takes the program down; else empty, for playbin's own
// autovideosink, which this keeps to xvimagesink or ximagesink.
GstElementRef NewVideoSink();

}  // namespace platform

// Starts GStreamer once per process, on first use, from whichever thread asks;
// the program may start it early, on a thread of its own, while the window is
// still being built.
#pragma once

namespace platform {

// Starts GStreamer on a background thread and readies what the first open of
// an audio file needs (the sound output, the common plugins, the decoders'
// caps), so that the open finds it all done. Later calls do nothing.
void StartGstEarly();

// Initialises GStreamer the first time it is called, or waits for the early
// start to finish; every later call is cheap. Throws EMCIDeviceError with the
// library's reason when it cannot start.
void EnsureGstInit();

}  // namespace platform

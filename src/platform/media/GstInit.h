// Starts GStreamer once per process, on first use, from whichever thread asks.
#pragma once

namespace platform {

// Initialises GStreamer the first time it is called; every later call is cheap.
// Throws EMCIDeviceError with the library's reason when it cannot start.
void EnsureGstInit();

}  // namespace platform

// What the program may say about the sound output, without knowing the engine.
#pragma once

namespace platform {

// Lets the next open that finds no sound server wait for one, up to 30 s (or
// AUBADE_SOUND_SERVER_WAIT_MS), when one is installed on the machine: at log-on
// the server often starts alongside the program, and a song opened on the
// silent stand-in before it came would never be heard. Only that one open waits.
void AwaitSoundServerAtNextOpen();

}  // namespace platform

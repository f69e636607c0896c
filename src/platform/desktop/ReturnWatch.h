// The watcher's ears: the desktop's own news that the user is back at the
// computer, heard on the system and session buses without polling. A resume
// from suspend (logind's PrepareForSleep(false)), an unlock of the watcher's
// own session (logind's Unlock, its LockedHint turning false) and the
// screensaver going off (ActiveChanged(false) of org.freedesktop.ScreenSaver
// or org.gnome.ScreenSaver) each count as a return. Signals are taken only
// from the current owner of the sender's well-known name.
#pragma once

#include <functional>
#include <string>

namespace platform {

// What happened, in a word for the log: "resume", "unlock", "unlocked",
// "screensaver off".
using ReturnHandler = std::function<void(const std::string& news)>;

// Runs the watcher's process: the first watcher of the session takes the
// watcher's name on the session bus (a later one ends at once with 0),
// listens and calls `on_return` on the event loop for each return, until it
// is asked to end (kWatchQuitMethod), its session ends (the session bus goes,
// or logind removes the session) or a signal ends it. What it cannot hear (no
// system bus, no logind) it says once on standard error and goes on with the
// rest. Returns the process's exit code: 1 when there is no session bus.
int RunReturnWatch(int argc, char** argv, ReturnHandler on_return);

}  // namespace platform

// The session's request that the program end (a signal at log-out, Ctrl+C),
// as the waits of the start-up see it: a long wait on the GUI thread (the
// sound server at log-on) runs before any event loop could hear the request,
// so it looks for it itself and gives up at once.
#pragma once

namespace platform {

// Makes ready what a request needs; before any signal handler that asks.
// False when the process has no room for it (a request is still noted).
bool PrepareEndRequest();
// Notes the request and wakes whoever waits. Safe in a signal handler.
void AskEnd() noexcept;
// Whether the end was asked.
bool EndAsked() noexcept;
// Readable from the first request on, for an event loop that watches for it;
// -1 before PrepareEndRequest. Reading it empty keeps the request noted.
int EndRequestFd() noexcept;
// Rests `ms` milliseconds, or less when the end is asked meanwhile; false
// once the end was asked.
bool RestUnlessEndAsked(int ms);

}  // namespace platform

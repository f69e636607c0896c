// The player's word to a running watcher: end now.
#pragma once

namespace platform {

// Asks the watcher of this session, when one runs, to end; waits for no
// answer. Without a session bus there is no watcher to ask.
void AskReturnWatchToEnd();

}  // namespace platform

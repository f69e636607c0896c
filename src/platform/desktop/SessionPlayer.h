// One player window a session: the first player start claims a well-known
// name on the session bus, and later starts hand their files to it through
// org.freedesktop.Application (Open, Activate) instead of opening a window.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Services.h"

namespace platform {

// Claims the session's player name, io.github.aubade.Aubade (with
// org.freedesktop.Application at /io/github/aubade/Aubade), without queueing
// for it: who gets it is the player, and the result is false. Otherwise the
// process that holds it is handed `uris` (none: Activate) and the result is
// true. No session bus, or a holder that does not answer: false, and this
// process is a player of its own. The player answers with `calls` once its
// window is shown, and opens files only while no box or dialog waits for the
// user.
bool ClaimSessionPlayer(const std::vector<std::string>& uris, const SessionPlayerCalls& calls);

}  // namespace platform

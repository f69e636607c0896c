// Starting another program as a process of its own: detached from the
// caller, so that it outlives it and is never the caller's to wait for.
#pragma once

#include <string>

namespace platform {

// Starts the program file `program`, with no arguments and the caller's
// environment, in the folder `folder`, in a session of its own; the caller
// neither waits for it nor is told when it ends. True once the program runs;
// false, with errno telling why, when it could not be started.
bool StartDetached(const std::string& program, const std::string& folder);

}  // namespace platform

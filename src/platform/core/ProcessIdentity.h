// Who a process is, in a word that stays the same for its whole life and is
// never another process's, also after the computer restarts: the boot, the
// process id and the moment the process started. A record a process leaves
// behind names its writer so that a later process can tell whether the
// writer still runs.
#pragma once

#include <string>

namespace platform {

// This process's identity; empty when the system does not tell it.
std::string ThisProcessIdentity();
// True while the process the identity names runs; false for an empty one.
bool ProcessStillRuns(const std::string& identity);

}  // namespace platform

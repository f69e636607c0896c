// Where things are for the running program: its own file, and the user's
// folders of the XDG base directory rules. Both the player and its watcher
// find them here, so that they always agree.
#pragma once

#include <string>

namespace platform {

// The real path of the running program file (links resolved); empty when the
// system does not tell it.
std::string RunningProgramPath();
// A folder of the XDG base directories: the variable when it holds an
// absolute path, else the default under the home folder.
std::string XdgBaseFolder(const char* variable, const char* default_under_home);
// The program's folder in the user's data home ($XDG_DATA_HOME/aubade).
std::string UserDataFolder();

}  // namespace platform

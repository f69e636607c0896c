// The running program's path and the user's XDG folders.
#include "platform/core/Places.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

std::string RunningProgramPath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return std::string();
    // readlink adds no terminator and cuts a long path silently, so a completely filled buffer
    // counts as cut: 4096 bytes returned means another try with 8192.
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

std::string XdgBaseFolder(const char* variable, const char* default_under_home) {
  const char* set = std::getenv(variable);
  // An unset, empty or relative value falls through to the default under HOME, such as "/home/u" +
  // "/" + ".local/share".
  if (set && *set == '/') return set;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/" + default_under_home;
}

std::string UserDataFolder() {
  return XdgBaseFolder("XDG_DATA_HOME", ".local/share") + "/aubade";
}

}  // namespace platform

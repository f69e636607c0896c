// Process identities from /proc: the boot id, the pid, and the start time
// (in clock ticks since boot), which a reused pid does not share.
#include "platform/core/ProcessIdentity.h"

#include <unistd.h>

#include <sstream>

#include "platform/core/Files.h"

namespace platform {

namespace {

std::string BootId() {
  const auto bytes = ReadWholeFile("/proc/sys/kernel/random/boot_id");
  if (!bytes) return std::string();
  return bytes->substr(0, bytes->find('\n'));
}

// Field 22 of /proc/<pid>/stat, counted after the command name, which may hold
// spaces and parentheses of its own and so ends at the last ')'.
std::string StartTime(const std::string& pid) {
  const auto stat = ReadWholeFile("/proc/" + pid + "/stat");
  if (!stat) return std::string();
  const auto name_end = stat->rfind(')');
  if (name_end == std::string::npos) return std::string();
  std::istringstream fields(stat->substr(name_end + 1));
  std::string field;
  for (int number = 3; number <= 22 && (fields >> field); ++number) {
    if (number == 22) return field;
  }
  return std::string();
}

std::string IdentityOf(const std::string& boot, const std::string& pid) {
  const std::string start = StartTime(pid);
  if (boot.empty() || start.empty()) return std::string();
  return boot + ":" + pid + ":" + start;
}

}  // namespace

std::string ThisProcessIdentity() {
  return IdentityOf(BootId(), std::to_string(::getpid()));
}

bool ProcessStillRuns(const std::string& identity) {
  const auto first = identity.find(':');
  const auto second = identity.find(':', first == std::string::npos ? first : first + 1);
  if (first == std::string::npos || second == std::string::npos) return false;
  const std::string boot = identity.substr(0, first);
  const std::string pid = identity.substr(first + 1, second - first - 1);
  if (boot != BootId() || pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
    return false;
  return IdentityOf(boot, pid) == identity;
}

}  // namespace platform

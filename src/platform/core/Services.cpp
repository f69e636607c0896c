// The services in force: empty until the runtime (or a test) fills them;
// and the local date of a moment, which the production clock and the tests
// read alike.
#include "platform/core/Services.h"

namespace platform {

LocalDate LocalDateOf(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday + 1};
}

Services& services() {
  static Services current;
  return current;
}

}  // namespace platform

// The services in force: empty until the runtime (or a test) fills them.
#include "platform/core/Services.h"

namespace platform {

Services& services() {
  static Services current;
  return current;
}

}  // namespace platform

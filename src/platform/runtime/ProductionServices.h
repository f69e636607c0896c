// The layer's services as the running program has them: the real desktop
// behind every one. The runtime puts them in force at start; a test that
// wants one of them back takes it from here.
#pragma once

#include "platform/core/Services.h"

namespace platform {

Services ProductionServices();

}  // namespace platform

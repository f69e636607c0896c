// The production media device: one GStreamer playbin pipeline per open file.
#pragma once

#include <memory>

#include "platform/media/MediaDevice.h"

namespace platform {

// A closed GStreamer device, ready for Open.
std::unique_ptr<MediaDevice> NewPlaybinDevice();

}  // namespace platform

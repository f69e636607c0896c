// What a playing file's tags say of it (title, artist, album), read from the
// playbin that plays it.
#pragma once

#include <gst/gst.h>

#include "platform/media/MediaDevice.h"

namespace platform {

// The tags of the playbin's first audio stream, else of its first video
// stream: what the demuxer and the decoders have said by now.
MediaTags ReadStreamTags(GstElement* playbin);

}  // namespace platform

// The media types (audio/..., video/..., as MIME names) that the installed
// engine can open, for a desktop that asks which files to offer the player.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Read from the engine's registry of demuxers, parsers and decoders; sorted,
// each once. The types the open-files dialog offers are always among them.
std::vector<std::string> DecodableMediaTypes();

}  // namespace platform

// Writes a stereo buffer as a 16-bit PCM WAV file for the MP3 encoder to read.
#pragma once

#include <string>

#include "Synth.h"

namespace wav {

// Samples are clamped to [-1, 1] and dithered to 16 bits; false when the file
// cannot be written.
bool Write(const std::string& path, const synth::Stereo& sound);

}  // namespace wav

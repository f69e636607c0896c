// Media files the engine tests write for themselves, so that no sample file has
// to ship with the tests.
#pragma once

#include <string>

namespace testmedia {

// A 16-bit mono PCM WAV of `duration_ms` holding a sine tone.
void WriteWav(const std::string& path, int duration_ms);

// A plain text file: no media engine recognises it, whatever its extension.
void WriteText(const std::string& path);

// A standard MIDI file (format 0) with three half-second notes: 1.5 s in all.
void WriteMidi(const std::string& path);
inline constexpr int kMidiLengthMs = 1500;

// A one-second video (30 frames, no sound) made by gst-launch-1.0. False when
// that tool is missing or failed.
bool WriteVideo(const std::string& path);

// A two-second constant-bitrate MP3 without any header that states its
// length, made by gst-launch-1.0. False when that tool is missing or failed.
bool WriteMp3(const std::string& path);
inline constexpr int kMp3LengthMs = 2000;

}  // namespace testmedia

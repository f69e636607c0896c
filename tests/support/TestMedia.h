// Media files the engine tests write for themselves, so that no sample file has
// to ship with the tests.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testmedia {

// A 16-bit mono PCM WAV of `duration_ms` holding a sine tone of `amplitude`
// (of 32767; 0 writes silence).
void WriteWav(const std::string& path, int duration_ms, int amplitude = 8000);

// A plain text file: no media engine recognises it, whatever its extension.
void WriteText(const std::string& path);

// A standard MIDI file (format 0) with three half-second notes: 1.5 s in all.
void WriteMidi(const std::string& path);
inline constexpr int kMidiLengthMs = 1500;

// A one-second video (30 frames, no sound) made by gst-launch-1.0. False when
// that tool is missing or failed.
bool WriteVideo(const std::string& path);

// `seconds` of a moving picture (colour bars sliding sideways, 30 frames a
// second, 160 by 120, no sound), so that every frame differs from the last.
bool WriteMovingVideo(const std::string& path, int seconds);

// A two-second constant-bitrate MP3 without any header that states its
// length, made by gst-launch-1.0. False when that tool is missing or failed.
bool WriteMp3(const std::string& path);
inline constexpr int kMp3LengthMs = 2000;

// Ten seconds of MP3 with no header that states its length, made of two CBR
// files simply joined: three seconds of noise at 320 kb/s and seven of a tone
// at 32 kb/s, the loud part first or last. A length reckoned from the first
// frames is then far too short, or far too long. False when gst-launch-1.0
// or the encoder is missing or failed.
bool WriteJoinedMp3(const std::string& path, bool loud_part_first);
inline constexpr int kJoinedMp3LengthMs = 10000;
inline constexpr int kJoinedLoudMs = 3000;

// A mono tone of `duration_ms` at 22050 Hz run through `encoder`, the
// gst-launch-1.0 elements that make the file's format (e.g. "vorbisenc ! oggmux").
// False when that tool or an element is missing or failed.
bool WriteEncodedTone(const std::string& path, const std::string& encoder, int duration_ms);

// A file's bytes, and a file made of given bytes (replacing any before).
std::vector<char> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<char>& bytes);

// Driving media in a test, bounded in time.

// Runs the event loop until `done` holds or `timeout_ms` has passed; true when
// it held. Queued news of the media devices is delivered meanwhile.
bool RunEventsUntil(const std::function<bool()>& done, int timeout_ms);

// Ends the whole test program, naming `what`, when the scope it guards is still
// running after `timeout_ms`: a hang in the media engine then fails the run at
// once with its cause, rather than stalling it until an outer timeout.
class Watchdog {
 public:
  Watchdog(std::string what, int timeout_ms);
  ~Watchdog();

  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace testmedia

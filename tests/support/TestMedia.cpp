// Writers for the engine tests' media: WAV and MIDI byte by byte, MP3 and video
// with GStreamer's command-line tool.
#include "support/TestMedia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace testmedia {

namespace {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Appends `value` little-endian in `bytes` bytes, as RIFF wants it.
void PutLE(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Appends `value` big-endian in `bytes` bytes, as MIDI wants it.
void PutBE(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(std::vector<char>& out, const char* text) {
  for (; *text; ++text) out.push_back(*text);
}

// Runs gst-launch-1.0 with `pipeline`; true when it ran to its end.
bool GstLaunch(const QStringList& pipeline) {
  QProcess launch;
  launch.start("gst-launch-1.0", QStringList{"-q"} + pipeline);
  return launch.waitForFinished(30000) && launch.exitStatus() == QProcess::NormalExit &&
         launch.exitCode() == 0;
}

void Save(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WriteWav(const std::string& path, int duration_ms, int amplitude) {
  const std::uint32_t frames = static_cast<std::uint32_t>(kSampleRate) * duration_ms / 1000;
  const std::uint32_t data_bytes = frames * 2;
  std::vector<char> out;
  PutText(out, "RIFF");
  PutLE(out, 36 + data_bytes, 4);
  PutText(out, "WAVEfmt ");
  PutLE(out, 16, 4);               // fmt chunk size
  PutLE(out, 1, 2);                // PCM
  PutLE(out, 1, 2);                // mono
  PutLE(out, kSampleRate, 4);      // frames per second
  PutLE(out, kSampleRate * 2, 4);  // bytes per second
  PutLE(out, 2, 2);                // bytes per frame
  PutLE(out, 16, 2);               // bits per sample
  PutText(out, "data");
  PutLE(out, data_bytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double phase = 2.0 * kPi * 440.0 * i / kSampleRate;
    const auto sample = static_cast<std::int16_t>(amplitude * std::sin(phase));
    PutLE(out, static_cast<std::uint16_t>(sample), 2);
  }
  Save(path, out);
}

void WriteText(const std::string& path) {
  std::vector<char> out;
  PutText(out, "These are words, not music.\n");
  Save(path, out);
}

void WriteMidi(const std::string& path) {
  constexpr int kTicksPerBeat = 96;  // one beat = 500 ms at the default tempo
  std::vector<char> track;
  PutBE(track, 0x00FF5103, 4);  // at 0: tempo, 3 bytes follow
  PutBE(track, 500000, 3);      // microseconds per beat
  PutBE(track, 0x00C000, 3);    // at 0: channel 1 plays piano
  for (const int note : {60, 64, 67}) {
    PutBE(track, 0x0090, 2);  // at 0: note on
    PutBE(track, static_cast<std::uint32_t>(note) << 8 | 100, 2);
    PutBE(track, kTicksPerBeat, 1);  // a beat later: note off
    PutBE(track, 0x80, 1);
    PutBE(track, static_cast<std::uint32_t>(note) << 8, 2);
  }
  PutBE(track, 0x00FF2F00, 4);  // end of track
  std::vector<char> out;
  PutText(out, "MThd");
  PutBE(out, 6, 4);
  PutBE(out, 0, 2);  // format 0
  PutBE(out, 1, 2);  // one track
  PutBE(out, kTicksPerBeat, 2);
  PutText(out, "MTrk");
  PutBE(out, static_cast<std::uint32_t>(track.size()), 4);
  out.insert(out.end(), track.begin(), track.end());
  Save(path, out);
}

bool WriteVideo(const std::string& path) {
  return GstLaunch({"videotestsrc", "num-buffers=30", "!",
                    "video/x-raw,width=160,height=120,framerate=30/1", "!", "jpegenc", "!",
                    "avimux", "!", "filesink", "location=" + QString::fromStdString(path)});
}

bool WriteMovingVideo(const std::string& path, int seconds) {
  return GstLaunch({"videotestsrc", "pattern=smpte", "horizontal-speed=4",
                    "num-buffers=" + QString::number(seconds * 30), "!",
                    "video/x-raw,width=160,height=120,framerate=30/1", "!", "jpegenc", "!",
                    "avimux", "!", "filesink", "location=" + QString::fromStdString(path)});
}

bool WriteMp3(const std::string& path) {
  // 100 buffers of 441 samples at 22050 Hz: two seconds.
  return GstLaunch({"audiotestsrc", "num-buffers=100", "samplesperbuffer=441", "!",
                    "audio/x-raw,rate=22050,channels=1", "!", "lamemp3enc", "target=bitrate",
                    "bitrate=64", "cbr=true", "!", "filesink",
                    "location=" + QString::fromStdString(path)});
}

namespace {

// `duration_ms` of noise or a tone at 44100 Hz, stereo, as a CBR MP3 of `kbps`.
bool WriteMp3Part(const std::string& path, bool noise, int duration_ms, int kbps) {
  // Buffers of 441 samples: 10 ms each.
  return GstLaunch({"audiotestsrc", noise ? "wave=white-noise" : "wave=sine",
                    "num-buffers=" + QString::number(duration_ms / 10), "samplesperbuffer=441", "!",
                    "audio/x-raw,rate=44100,channels=2", "!", "lamemp3enc", "target=bitrate",
                    "cbr=true", "bitrate=" + QString::number(kbps), "!", "filesink",
                    "location=" + QString::fromStdString(path)});
}

}  // namespace

bool WriteJoinedMp3(const std::string& path, bool loud_part_first) {
  const std::string loud = path + ".loud", quiet = path + ".quiet";
  const bool made = WriteMp3Part(loud, true, kJoinedLoudMs, 320) &&
                    WriteMp3Part(quiet, false, kJoinedMp3LengthMs - kJoinedLoudMs, 32);
  if (made) {
    std::vector<char> joined = ReadBytes(loud_part_first ? loud : quiet);
    const std::vector<char> second = ReadBytes(loud_part_first ? quiet : loud);
    joined.insert(joined.end(), second.begin(), second.end());
    Save(path, joined);
  }
  std::remove(loud.c_str());
  std::remove(quiet.c_str());
  return made;
}

bool WriteEncodedTone(const std::string& path, const std::string& encoder, int duration_ms) {
  // Buffers of 441 samples at 22050 Hz: 20 ms each.
  const int buffers = std::max(1, duration_ms / 20);
  QStringList pipeline{"audiotestsrc",
                       "num-buffers=" + QString::number(buffers),
                       "samplesperbuffer=441",
                       "!",
                       "audio/x-raw,rate=22050,channels=1",
                       "!"};
  pipeline += QString::fromStdString(encoder).split(' ', Qt::SkipEmptyParts);
  pipeline += QStringList{"!", "filesink", "location=" + QString::fromStdString(path)};
  return GstLaunch(pipeline);
}

std::vector<char> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
  Save(path, bytes);
}

bool RunEventsUntil(const std::function<bool()>& done, int timeout_ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeout_ms) {
    // Events are processed here rather than in a nested event loop: a program
    // that closed itself has asked the application to quit, and from then on
    // a new event loop returns at once without delivering anything.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(10);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return done();
}

Watchdog::Watchdog(std::string what, int timeout_ms)
    : thread_([this, what = std::move(what), timeout_ms] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (finished_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                               [this] { return done_; }))
          return;
        std::fprintf(stderr, "\nHUNG: %s still runs after %d ms\n", what.c_str(), timeout_ms);
        std::fflush(stderr);
        std::abort();
      }) {}

Watchdog::~Watchdog() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  finished_.notify_one();
  thread_.join();
}

}  // namespace testmedia

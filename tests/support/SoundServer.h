// A sound server of a test's own (PulseAudio, or PipeWire with its PulseAudio
// service), in a runtime folder of its own, with a null sink "aubade_null" as
// its default output; and a recording of what reaches that sink.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// What pactl printed, or nothing when it could not be run, failed or took
// longer than `timeout_ms`; run in `environment` (which server it reaches).
std::optional<std::string> Pactl(
    const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    int timeout_ms = 10000);

enum class SoundServerKind { PulseAudio, PipeWire };

const char* Name(SoundServerKind kind);

// Runs scripts/sound-server.sh; stopped with everything it started when destroyed.
class SoundServer {
 public:
  SoundServer(SoundServerKind kind, std::string runtime_dir);
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // Starts the server; true once clients can play into the sink.
  bool Start();
  // What the server's clients need: the runtime folder, and no other server.
  static QProcessEnvironment ClientEnvironment(const std::string& runtime_dir);
  // What pactl printed, or empty when it failed.
  std::string Pactl(const QStringList& arguments) const;
  const std::string& RuntimeDir() const { return runtime_dir_; }

 private:
  SoundServerKind kind_;
  std::string runtime_dir_;
  QProcess process_;
};

// Records the null sink's monitor, 16-bit mono at 44100 Hz, until Stop.
class SinkRecording {
 public:
  SinkRecording(const SoundServer& server, std::string path);
  ~SinkRecording();
  bool Start();
  // Stops and returns the recorded samples.
  std::vector<short> Stop();
  static constexpr int kRate = 44100;

 private:
  std::string path_;
  QProcess process_;
};

// Milliseconds of `samples` that hold sound (10 ms blocks above a quiet level),
// and where the last of it ends, in milliseconds from the start.
struct SoundSpan {
  int sounding_ms = 0;
  int first_ms = -1;
  int last_end_ms = -1;
};
SoundSpan MeasureSound(const std::vector<short>& samples);

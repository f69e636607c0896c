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

// Whether the server comes up with its null sink, or answers first with no
// output (as a server at log-on does) and has the sink made later (MakeSink).
enum class SinkAtStart { Made, Later };

// Runs scripts/sound-server.sh; stopped with everything it started when destroyed.
class SoundServer {
 public:
  SoundServer(SoundServerKind kind, std::string runtime_dir);
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // Starts the server; true once clients can play into the sink, or, with the
  // sink made later, once the server answers. With `muted_at` the sink comes
  // muted at that level in percent, as an output left so comes back at log-on.
  bool Start(SinkAtStart sink = SinkAtStart::Made, std::optional<int> muted_at = std::nullopt);
  // Makes the null sink of a server started without it; true once it is the
  // default output.
  bool MakeSink();
  // What the server's clients need: the runtime folder, and no other server.
  static QProcessEnvironment ClientEnvironment(const std::string& runtime_dir);
  // What pactl printed, or empty when it failed.
  std::string Pactl(const QStringList& arguments) const;
  const std::string& RuntimeDir() const { return runtime_dir_; }

 private:
  SoundServerKind kind_;
  std::string runtime_dir_;
  // Reads the script's lines until one starts with `word`; false when the
  // script ended or took too long.
  bool AwaitLine(const char* word);

  QProcess process_;
};

// PipeWire's session manager (WirePlumber) of a test's server, held still
// (SIGSTOP) while this lives or until Release: the server answers and keeps
// its outputs, but links no new stream to them, as a manager busy making the
// outputs at log-on does not. Empty when the server has no such process.
class HeldSessionManager {
 public:
  explicit HeldSessionManager(const SoundServer& server);
  ~HeldSessionManager() { Release(); }
  HeldSessionManager(const HeldSessionManager&) = delete;
  HeldSessionManager& operator=(const HeldSessionManager&) = delete;
  bool Held() const { return pid_ != 0; }
  void Release();

 private:
  int pid_ = 0;
};

// Records the null sink's monitor (or another source's, by name), 16-bit
// mono at 44100 Hz, until Stop. Under PipeWire a recording asked of a sink
// that does not exist yet records the default output until the sink is made.
class SinkRecording {
 public:
  SinkRecording(const SoundServer& server, std::string path,
                std::string source = "aubade_null.monitor");
  // On the server this process's own clients reach.
  explicit SinkRecording(std::string path);
  ~SinkRecording();
  bool Start();
  // Stops and returns the recorded samples.
  std::vector<short> Stop();
  static constexpr int kRate = 44100;

 private:
  std::string path_;
  std::string source_ = "aubade_null.monitor";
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

// The server's role policy, module-role-cork, loaded for a test and unloaded
// after it: while a stream with the phone role plays, the server asks every
// music stream to pause.
class RoleCork {
 public:
  explicit RoleCork(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
  ~RoleCork();
  RoleCork(const RoleCork&) = delete;
  RoleCork& operator=(const RoleCork&) = delete;
  bool Loaded() const { return !index_.empty(); }

 private:
  QProcessEnvironment environment_;
  std::string index_;  // the module's, as the server numbered it
};

// A call: `duration_ms` of silence played with the phone role, so that the
// sink hears nothing of it and all it hears is the music.
class PhoneCall {
 public:
  PhoneCall(std::string wav_path, int duration_ms,
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
  ~PhoneCall();
  bool Start();
  bool Ended() const { return paplay_.state() == QProcess::NotRunning; }

 private:
  std::string wav_path_;
  QProcess paplay_;
};

// The playback stream of the program's own as `pactl list sink-inputs` shows
// it (its block of lines, found by application.id "aubade"), or empty.
std::string AubadeStream(
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

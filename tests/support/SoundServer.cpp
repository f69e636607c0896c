// Sound servers and sink recordings for the tests.
#include "support/SoundServer.h"

#include <QFile>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "support/TestMedia.h"

// Starts sound servers through a script, plays and records through their command line clients, and
// measures what was recorded. A SoundServer talks to its script by lines: it waits for "ready",
// and can later send "sink" and wait for "sink ready". The clients find the server through the
// runtime folder that ClientEnvironment sets. A SinkRecording writes raw samples to a file, which
// Stop reads back for MeasureSound.
const char* Name(SoundServerKind kind) {
  return kind == SoundServerKind::PulseAudio ? "pulseaudio" : "pipewire";
}

SoundServer::SoundServer(SoundServerKind kind, std::string runtime_dir)
    : kind_(kind), runtime_dir_(std::move(runtime_dir)) {}

SoundServer::~SoundServer() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(10000)) process_.kill();
  process_.waitForFinished(5000);
}

QProcessEnvironment SoundServer::ClientEnvironment(const std::string& runtime_dir) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Either variable, inherited from the user's session, would lead clients to another server in
  // spite of the runtime folder set below.
  environment.remove("PULSE_SERVER");
  environment.remove("PULSE_RUNTIME_PATH");
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime_dir));
  return environment;
}

bool SoundServer::Start(SinkAtStart sink, std::optional<int> muted_at) {
  process_.setProcessEnvironment(ClientEnvironment(runtime_dir_));
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QStringList arguments{Name(kind_), QString::fromStdString(runtime_dir_)};
  if (sink == SinkAtStart::Later) arguments << "--sink-later";
  if (muted_at) arguments << "--sink-muted-at" << QString::number(*muted_at);
  process_.start(AUBADE_SOURCE_DIR "/scripts/sound-server.sh", arguments);
  return process_.waitForStarted(10000) && AwaitLine("ready");
}

bool SoundServer::MakeSink() {
  // The script reads its commands from standard input. Its answer does not start with "ready", so
  // the two waits cannot take each other's line.
  return process_.write("sink\n") > 0 && AwaitLine("sink ready");
}

bool SoundServer::AwaitLine(const char* word) {
  bool found = false;
  testmedia::RunEventsUntil(
      [&] {
        // Lines that do not match are read and dropped, one on each pass. Once found, nothing more
        // is read, so later lines stay for the next wait.
        if (!found && (process_.canReadLine() || process_.waitForReadyRead(50)))
          found = process_.readLine().startsWith(word);
        return found || process_.state() == QProcess::NotRunning;
      },
      30000);
  return found;
}

std::optional<std::string> Pactl(const QStringList& arguments,
                                 const QProcessEnvironment& environment, int timeout_ms) {
  QProcess pactl;
  pactl.setProcessEnvironment(environment);
  pactl.start("pactl", arguments);
  // A program that could not be started also makes waitForFinished false. After a timeout, the
  // destructor of the local QProcess kills the one still running.
  if (!pactl.waitForFinished(timeout_ms) || pactl.exitStatus() != QProcess::NormalExit ||
      pactl.exitCode() != 0)
    return std::nullopt;
  return pactl.readAllStandardOutput().toStdString();
}

std::string SoundServer::Pactl(const QStringList& arguments) const {
  // The leading colons are needed: inside the class, the plain name means this member and hides
  // the free function.
  return ::Pactl(arguments, ClientEnvironment(runtime_dir_)).value_or(std::string());
}

namespace {

// The process of `program` that runs in `runtime_dir` (its XDG_RUNTIME_DIR),
// or 0: the test's own, never another's of the same name.
int ProcessInRuntimeDir(const std::string& program, const std::string& runtime_dir) {
  const std::string wanted = "XDG_RUNTIME_DIR=" + runtime_dir;
  std::error_code error;
  // With the error code given, a /proc that cannot be opened yields an empty loop, and so the
  // answer 0, instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string command;
    std::getline(std::ifstream(entry.path() / "comm"), command);
    if (command != program) continue;
    std::ifstream environ(entry.path() / "environ", std::ios::binary);
    for (std::string variable; std::getline(environ, variable, '\0');)
      if (variable == wanted) return std::stoi(name);
  }
  return 0;
}

}  // namespace

HeldSessionManager::HeldSessionManager(const SoundServer& server)
    : pid_(ProcessInRuntimeDir("wireplumber", server.RuntimeDir())) {
  // If the signal could not be sent, the pid is forgotten, so Held does not claim a process that
  // still runs.
  if (pid_ != 0 && ::kill(pid_, SIGSTOP) != 0) pid_ = 0;
}

void HeldSessionManager::Release() {
  if (pid_ != 0) ::kill(pid_, SIGCONT);
  // Makes a second call do nothing, since the destructor calls Release again after an explicit
  // one.
  pid_ = 0;
}

SinkRecording::SinkRecording(const SoundServer& server, std::string path, std::string source)
    : path_(std::move(path)), source_(std::move(source)) {
  process_.setProcessEnvironment(SoundServer::ClientEnvironment(server.RuntimeDir()));
}

SinkRecording::SinkRecording(std::string path) : path_(std::move(path)) {}

SinkRecording::~SinkRecording() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(5000);
}

bool SinkRecording::Start() {
  process_.start("parec", {"--device=" + QString::fromStdString(source_), "--raw", "--format=s16le",
                           "--rate=" + QString::number(kRate), "--channels=1", "--latency-msec=20",
                           QString::fromStdString(path_)});
  return process_.waitForStarted(10000);
}

std::vector<short> SinkRecording::Stop() {
  process_.terminate();
  if (!process_.waitForFinished(5000)) process_.kill();
  process_.waitForFinished(5000);
  QFile file(QString::fromStdString(path_));
  std::vector<short> samples;
  if (!file.open(QIODevice::ReadOnly)) return samples;
  const QByteArray bytes = file.readAll();
  // Rounds down to whole samples: 5 bytes give 2 samples, and the copy below takes 4 bytes.
  samples.resize(static_cast<std::size_t>(bytes.size()) / sizeof(short));
  std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(short));
  return samples;
}

SoundSpan MeasureSound(const std::vector<short>& samples) {
  constexpr std::size_t kBlock = SinkRecording::kRate / 100;  // 10 ms
  constexpr int kQuietLevel = 500;                            // of 32767
  SoundSpan span;
  // A block is 441 samples, and a shorter rest at the end is left out: 1000 samples give two
  // blocks and leave 118 unmeasured.
  for (std::size_t start = 0; start + kBlock <= samples.size(); start += kBlock) {
    int peak = 0;
    for (std::size_t i = start; i < start + kBlock; ++i)
      peak = std::max(peak, std::abs(samples[i]));
    if (peak < kQuietLevel) continue;
    // A loud block at sample 882 is block 2, so it spans 20 to 30 ms. Quiet blocks in between add
    // nothing to sounding_ms, which can thus be less than last_end_ms - first_ms.
    const int at_ms = static_cast<int>(start / kBlock) * 10;
    span.sounding_ms += 10;
    if (span.first_ms < 0) span.first_ms = at_ms;
    span.last_end_ms = at_ms + 10;
  }
  return span;
}

RoleCork::RoleCork(QProcessEnvironment environment) : environment_(std::move(environment)) {
  const auto index = ::Pactl({"load-module", "module-role-cork"}, environment_);
  // pactl prints the new module's index and a line break; the bare number is what unload-module
  // needs later.
  if (index) index_ = index->substr(0, index->find('\n'));
}

RoleCork::~RoleCork() {
  if (Loaded()) ::Pactl({"unload-module", QString::fromStdString(index_)}, environment_);
}

PhoneCall::PhoneCall(std::string wav_path, int duration_ms, QProcessEnvironment environment)
    : wav_path_(std::move(wav_path)) {
  testmedia::WriteWav(wav_path_, duration_ms, 0);
  paplay_.setProcessEnvironment(environment);
}

PhoneCall::~PhoneCall() {
  if (Ended()) return;
  paplay_.kill();
  paplay_.waitForFinished(5000);
}

bool PhoneCall::Start() {
  paplay_.start("paplay", {"--property=media.role=phone", QString::fromStdString(wav_path_)});
  return paplay_.waitForStarted(10000);
}

std::string AubadeStream(const QProcessEnvironment& environment) {
  const std::string listing = ::Pactl({"list", "sink-inputs"}, environment).value_or("");
  std::size_t start = 0;
  while (start < listing.size()) {
    // From the second block on, start stands on the line break of its own heading. Searching from
    // start + 1 passes over it; otherwise end would equal start and the loop would never move on.
    std::size_t end = listing.find("\nSink Input #", start + 1);
    if (end == std::string::npos) end = listing.size();
    const std::string block = listing.substr(start, end - start);
    if (block.find("application.id = \"aubade\"") != std::string::npos) return block;
    start = end;
  }
  return {};
}

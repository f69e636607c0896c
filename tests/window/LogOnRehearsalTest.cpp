// A log-on as users have it: the program, in a folder of its own, started by
// its log-on entry through GLib's launcher from the root folder, while the
// sound server comes up four seconds later, with its output, or answering a
// while before it has one (as PipeWire does while its session manager makes
// the sinks). Today's song must reach the sink whole, and the program close
// itself about a tick after the song's end; with no output at all within the
// wait, it says so once and still closes.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/autostart/Registry.h"
#include "platform/core/Services.h"
#include "support/FileBytes.h"
#include "support/SoundServer.h"
#include "support/TestFolder.h"
#include "support/TestMedia.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSongMs = 2000;
constexpr int kServerLateMs = 4000;

// The process whose program file is `program`, or 0.
qint64 FindProcess(const fs::path& program) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code gone;
    if (fs::read_symlink(entry.path() / "exe", gone) == program) return std::stoll(name);
  }
  return 0;
}

bool Running(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  for (int i = 0; i < 3 && status >> field; ++i) {
  }
  return status && field != "Z";  // a zombie has ended, only its parent has not looked
}

// The program's folder and log-on entry, written by the program's own code.
class LogOnWorld {
 public:
  LogOnWorld() {
    fs::create_directories(program_folder_);
    fs::copy_file(AUBADE_BINARY, Program());
    const std::string song = (program_folder_ / "song.wav").string();
    testmedia::WriteWav(song, kSongMs);
    std::ofstream list(program_folder_ / "list.txt", std::ios::binary);
    for (int day = 0; day < 7; ++day) list << song << "\r";
    fs::create_directories(fs::path(RuntimeDir()) / "pulse");
    fs::create_directories(ServerRuntimeDir());

    const platform::Services saved = platform::services();
    auto& s = platform::services();
    const std::string root = root_.Path().string();
    s.autostart_dir = [root] { return root + "/config/autostart"; };
    s.system_autostart_dirs = [root] { return std::vector<std::string>{root + "/xdg/autostart"}; };
    s.user_data_dir = [root] { return root + "/data/aubade"; };
    platform::TRegistry registry;
    if (registry.OpenKey(platform::kRunKey, false))
      registry.WriteString("autorun", Program().string());
    platform::services() = saved;
  }

  fs::path Program() const { return program_folder_ / "aubade"; }
  fs::path Entry() const { return root_.Path() / "config/autostart/autorun.desktop"; }
  // The session's runtime folder, where the program looks for the server's
  // socket; the server itself runs in a folder of its own, and its socket
  // appears in the session's only when the test is ready to listen.
  std::string RuntimeDir() const { return (root_.Path() / "run").string(); }
  std::string ServerRuntimeDir() const { return (root_.Path() / "server").string(); }
  // Makes the server reachable where the session's programs look for it.
  void OpenServerSocket() const {
    fs::create_symlink(fs::path(ServerRuntimeDir()) / "pulse/native",
                       fs::path(RuntimeDir()) / "pulse/native");
  }
  std::string Recording() const { return (root_.Path() / "sink.raw").string(); }
  std::string Log() const { return (root_.Path() / "launch.log").string(); }

 private:
  TestFolder root_{"aubade-logon"};
  fs::path program_folder_ = root_.Path() / "Morning music";
};

bool CanRehearse(SoundServerKind kind, std::string& missing) {
  if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb") {
    missing = "an X display (the test command starts Xvfb)";
    return false;
  }
  const char* server_program = kind == SoundServerKind::PulseAudio ? "pulseaudio" : "pipewire";
  for (const char* tool : {"gio", "parec", "pactl", server_program}) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      missing = tool;
      return false;
    }
  }
  return true;
}

// The session's start of the program through its log-on entry, from the
// root folder, with `environment` for the session's; the process's id, or 0.
qint64 LaunchAtLogOn(const LogOnWorld& world, QProcess& launcher,
                     const QProcessEnvironment& environment) {
  launcher.setProcessEnvironment(environment);
  launcher.setWorkingDirectory("/");
  // The program inherits the launcher's output; a file never fills up.
  launcher.setStandardOutputFile(QString::fromStdString(world.Log()));
  launcher.setStandardErrorFile(QString::fromStdString(world.Log()), QIODevice::Append);
  launcher.start("gio", {"launch", QString::fromStdString(world.Entry().string())});
  EXPECT_TRUE(launcher.waitForFinished(20000));
  EXPECT_EQ(launcher.exitCode(), 0) << FileBytes(world.Log());
  qint64 pid = 0;
  testmedia::RunEventsUntil([&] { return (pid = FindProcess(world.Program())) != 0; }, 10000);
  return pid;
}

void WaitUntil(const QElapsedTimer& clock, qint64 ms) {
  while (clock.elapsed() < ms) QThread::msleep(20);
}

// What the program said of its media (outputs, opens, the engine's errors):
// warnings only, unless debug lines are asked for.
std::vector<std::string> MediaLogLines(const LogOnWorld& world) {
  std::istringstream log(FileBytes(world.Log()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);)
    if (line.rfind("aubade.media:", 0) == 0) lines.push_back(line);
  return lines;
}

class LogOnRehearsal : public ::testing::TestWithParam<SoundServerKind> {};

TEST_P(LogOnRehearsal, LateSoundServerStillHearsTheWholeSongAndTheProgramCloses) {
  std::string missing;
  if (!CanRehearse(GetParam(), missing)) GTEST_SKIP() << "needs " << missing;
  LogOnWorld world;
  ASSERT_TRUE(fs::exists(world.Entry()));

  // The session starts the entry from the root folder, before the sound server.
  QElapsedTimer clock;
  clock.start();
  QProcess launcher;
  const qint64 pid =
      LaunchAtLogOn(world, launcher, SoundServer::ClientEnvironment(world.RuntimeDir()));
  ASSERT_NE(pid, 0) << "the entry started no program";

  WaitUntil(clock, kServerLateMs);
  ASSERT_TRUE(Running(pid)) << "the program ended before the sound server came";
  // The sink is recorded from before the server can be reached, so that all
  // the program plays into it is heard.
  SoundServer server(GetParam(), world.ServerRuntimeDir());
  ASSERT_TRUE(server.Start()) << Name(GetParam()) << " did not start";
  SinkRecording recording(server, world.Recording());
  ASSERT_TRUE(recording.Start());
  ASSERT_TRUE(testmedia::RunEventsUntil(
      [&] {
        return !server.Pactl({"list", "short", "source-outputs"}).empty();
      },
      10000))
      << "the recording did not begin";
  const qint64 recording_from_ms = clock.elapsed();
  world.OpenServerSocket();
  const qint64 server_up_ms = clock.elapsed();

  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return !Running(pid); }, 40000))
      << "the program did not close itself: " << FileBytes(world.Log());
  const qint64 exited_ms = clock.elapsed();
  const SoundSpan sound = MeasureSound(recording.Stop());

  // The whole song, not the part left after a start into the silent stand-in.
  EXPECT_GE(sound.sounding_ms, kSongMs - 300)
      << "the sink heard " << sound.sounding_ms
      << " ms; the program said: " << FileBytes(world.Log());
  ASSERT_GE(sound.last_end_ms, 0);
  const qint64 song_end_ms = recording_from_ms + sound.last_end_ms;
  // The end is found at the next one-second tick.
  EXPECT_LT(exited_ms - song_end_ms, 3000) << "closed " << exited_ms - song_end_ms << " ms late";
  std::cout << "[ measured ] " << Name(GetParam()) << ": server up at " << server_up_ms
            << " ms, sound from " << recording_from_ms + sound.first_ms << " ms for "
            << sound.sounding_ms << " ms, exit " << exited_ms - song_end_ms
            << " ms after the song's end\n";
}

// PipeWire's PulseAudio service answers as soon as it runs, with only its
// null stand-in for a sink, while its session manager makes the outputs; the
// first comes this long after the answer.
class LateOutput : public ::testing::TestWithParam<int> {};

TEST_P(LateOutput, TheSongWaitsForTheServersFirstOutputAndIsHeardThereWhole) {
  std::string missing;
  if (!CanRehearse(SoundServerKind::PipeWire, missing)) GTEST_SKIP() << "needs " << missing;
  const int output_after_ms = GetParam();
  LogOnWorld world;
  QElapsedTimer clock;
  clock.start();
  QProcess launcher;
  const qint64 pid =
      LaunchAtLogOn(world, launcher, SoundServer::ClientEnvironment(world.RuntimeDir()));
  ASSERT_NE(pid, 0) << "the entry started no program";

  WaitUntil(clock, kServerLateMs);
  ASSERT_TRUE(Running(pid)) << "the program ended before the sound server came";
  SoundServer server(SoundServerKind::PipeWire, world.ServerRuntimeDir());
  ASSERT_TRUE(server.Start(SinkAtStart::Later)) << "pipewire did not start";
  // The sink is recorded from before it exists, which records the server's
  // null stand-in until then and the sink itself from the moment it is made;
  // the stand-in alone is recorded too, until the sink is made.
  SinkRecording recording(server, world.Recording());
  SinkRecording stand_in(server, world.Recording() + ".stand-in", "auto_null.monitor");
  ASSERT_TRUE(recording.Start());
  ASSERT_TRUE(stand_in.Start());
  ASSERT_TRUE(testmedia::RunEventsUntil(
      [&] {
        const std::string recordings = server.Pactl({"list", "short", "source-outputs"});
        return std::count(recordings.begin(), recordings.end(), '\n') == 2;
      },
      10000))
      << "the recordings did not begin";
  const qint64 recording_from_ms = clock.elapsed();
  world.OpenServerSocket();
  WaitUntil(clock, clock.elapsed() + output_after_ms);
  ASSERT_TRUE(Running(pid)) << "the program ended before the server had an output: "
                            << FileBytes(world.Log());
  const SoundSpan unheard = MeasureSound(stand_in.Stop());
  ASSERT_TRUE(server.MakeSink()) << "the null sink was not made";

  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return !Running(pid); }, 40000))
      << "the program did not close itself: " << FileBytes(world.Log());
  const qint64 exited_ms = clock.elapsed();
  const SoundSpan sound = MeasureSound(recording.Stop());
  // Nothing went into the stand-in, where no one hears it; all of it went
  // into the output once there was one.
  EXPECT_EQ(unheard.sounding_ms, 0) << "the stand-in heard " << unheard.sounding_ms
                                    << " ms; the program said: " << FileBytes(world.Log());
  EXPECT_GE(sound.sounding_ms, kSongMs - 300)
      << "the sink heard " << sound.sounding_ms
      << " ms; the program said: " << FileBytes(world.Log());
  ASSERT_GE(sound.last_end_ms, 0);
  const qint64 song_end_ms = recording_from_ms + sound.last_end_ms;
  EXPECT_LT(exited_ms - song_end_ms, 3000) << "closed " << exited_ms - song_end_ms << " ms late";
  EXPECT_TRUE(MediaLogLines(world).empty()) << FileBytes(world.Log());
}

INSTANTIATE_TEST_SUITE_P(AfterTheAnswer, LateOutput, ::testing::Values(500, 2000),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "ms";
                         });

// A server that answers but has no output by the end of the wait: the song
// keeps its time on the silent sink, the program says so once, and no error
// box holds the run open.
TEST(LogOnWithoutOutput, TheSongKeepsItsTimeSilentlyTheProgramSaysSoOnceAndCloses) {
  std::string missing;
  if (!CanRehearse(SoundServerKind::PipeWire, missing)) GTEST_SKIP() << "needs " << missing;
  LogOnWorld world;
  QElapsedTimer clock;
  clock.start();
  QProcess launcher;
  QProcessEnvironment environment = SoundServer::ClientEnvironment(world.RuntimeDir());
  environment.insert("AUBADE_SOUND_SERVER_WAIT_MS", "4000");
  const qint64 pid = LaunchAtLogOn(world, launcher, environment);
  ASSERT_NE(pid, 0) << "the entry started no program";

  WaitUntil(clock, kServerLateMs / 2);
  SoundServer server(SoundServerKind::PipeWire, world.ServerRuntimeDir());
  ASSERT_TRUE(server.Start(SinkAtStart::Later)) << "pipewire did not start";
  SinkRecording stand_in(server, world.Recording(), "auto_null.monitor");
  ASSERT_TRUE(stand_in.Start());
  ASSERT_TRUE(testmedia::RunEventsUntil(
      [&] {
        return !server.Pactl({"list", "short", "source-outputs"}).empty();
      },
      10000))
      << "the recording did not begin";
  world.OpenServerSocket();

  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return !Running(pid); }, 40000))
      << "the program did not close itself: " << FileBytes(world.Log());
  const std::vector<std::string> said = MediaLogLines(world);
  ASSERT_EQ(said.size(), 1u) << FileBytes(world.Log());
  EXPECT_NE(said[0].find("no output"), std::string::npos) << said[0];
  // The song kept its time on the program's own silent sink, not in the
  // server's stand-in, which a stream could fail in or be stuck on.
  EXPECT_EQ(MeasureSound(stand_in.Stop()).sounding_ms, 0);
}

INSTANTIATE_TEST_SUITE_P(Servers, LogOnRehearsal,
                         ::testing::Values(SoundServerKind::PulseAudio, SoundServerKind::PipeWire),
                         [](const ::testing::TestParamInfo<SoundServerKind>& info) {
                           return std::string(Name(info.param));
                         });

}  // namespace

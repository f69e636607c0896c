// A log-on as users have it: the program, in a folder of its own, started by
// its log-on entry through GLib's launcher from the root folder, while the
// sound server comes up four seconds later. Today's song must reach the sink
// whole, and the program close itself about a tick after the song's end.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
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

class LogOnRehearsal : public ::testing::TestWithParam<SoundServerKind> {};

TEST_P(LogOnRehearsal, LateSoundServerStillHearsTheWholeSongAndTheProgramCloses) {
  if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
    GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
  const char* server_program =
      GetParam() == SoundServerKind::PulseAudio ? "pulseaudio" : "pipewire";
  for (const char* tool : {"gio", "parec", "pactl", server_program})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  LogOnWorld world;
  ASSERT_TRUE(fs::exists(world.Entry()));

  // The session starts the entry from the root folder, before the sound server.
  QElapsedTimer clock;
  clock.start();
  QProcess launcher;
  launcher.setProcessEnvironment(SoundServer::ClientEnvironment(world.RuntimeDir()));
  launcher.setWorkingDirectory("/");
  // The program inherits the launcher's output; a file never fills up.
  launcher.setStandardOutputFile(QString::fromStdString(world.Log()));
  launcher.setStandardErrorFile(QString::fromStdString(world.Log()), QIODevice::Append);
  launcher.start("gio", {"launch", QString::fromStdString(world.Entry().string())});
  ASSERT_TRUE(launcher.waitForFinished(20000));
  ASSERT_EQ(launcher.exitCode(), 0) << FileBytes(world.Log());
  qint64 pid = 0;
  ASSERT_TRUE(
      testmedia::RunEventsUntil([&] { return (pid = FindProcess(world.Program())) != 0; }, 10000))
      << "the entry started no program";

  while (clock.elapsed() < kServerLateMs) QThread::msleep(50);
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

INSTANTIATE_TEST_SUITE_P(Servers, LogOnRehearsal,
                         ::testing::Values(SoundServerKind::PulseAudio, SoundServerKind::PipeWire),
                         [](const ::testing::TestParamInfo<SoundServerKind>& info) {
                           return std::string(Name(info.param));
                         });

}  // namespace

// The greeting on return with the built player: a resume on a new day starts
// a morning run through the watcher, today's song reaches the sound server
// whole and the run closes after it, and a second resume that day starts
// none; the Setup page's switch, pressed through AT-SPI as a screen reader's
// user does, starts the watcher and ends it, and Cancel Auto ends it too.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/autostart/Registry.h"
#include "platform/desktop/WatchNames.h"
#include "settings/UserSettings.h"
#include "support/FileBytes.h"
#include "support/ProgramWindow.h"
#include "support/ReturnWorld.h"
#include "support/Shell.h"
#include "support/SoundServer.h"
#include "support/TestMedia.h"
#include "watch/GreetingDay.h"

namespace {

namespace fs = std::filesystem;
using System = ReturnWorld::System;

constexpr int kSongMs = 2000;

bool HasXDisplay() {
  return std::getenv("DISPLAY") && QGuiApplication::platformName() == "xcb";
}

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

// A zombie has ended; only its parent has not looked yet.
bool Running(qint64 pid) {
  const std::string stat = FileBytes("/proc/" + std::to_string(pid) + "/stat");
  const auto state = stat.rfind(')');
  return state != std::string::npos && state + 2 < stat.size() && stat[state + 2] != 'Z';
}

TEST(ReturnGreeting, AResumeOnANewDayIsGreetedAsALogOnIsAndASecondIsNot) {
  if (!HasXDisplay()) GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
  for (const char* tool : {"pactl", "parec", "pulseaudio", "dbus-daemon"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  TestFolder runtime("aubade-return-server");
  SoundServer server(SoundServerKind::PulseAudio, runtime.Path().string());
  ASSERT_TRUE(server.Start()) << "pulseaudio did not start";
  ReturnWorld world(AUBADE_WATCH_BINARY, AUBADE_BINARY, System::WithLogind, kSongMs);
  ASSERT_TRUE(world.Ready());
  SinkRecording recording(server, (world.Folder() / "sink.raw").string());
  ASSERT_TRUE(recording.Start());
  WatcherProcess watcher(world.Watcher(),
                         world.Environment(SoundServer::ClientEnvironment(server.RuntimeDir())));
  ASSERT_TRUE(watcher.AwaitLog("aubade.watch: watching")) << watcher.Log();

  world.NoteYesterday();
  world.Logind()->PrepareForSleep(true);
  world.Logind()->PrepareForSleep(false);
  ASSERT_TRUE(watcher.AwaitLog("resume: the first return of")) << watcher.Log();
  qint64 pid = 0;
  ASSERT_TRUE(
      testmedia::RunEventsUntil([&] { return (pid = FindProcess(world.Player())) != 0; }, 15000))
      << "no morning run: " << watcher.Log();
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return !Running(pid); }, kSongMs + 30000))
      << "the morning run did not close itself: " << watcher.Log();
  const SoundSpan sound = MeasureSound(recording.Stop());
  EXPECT_GE(sound.sounding_ms, kSongMs - 300) << "heard " << sound.sounding_ms << " ms";
  const std::string today = world.Today();
  EXPECT_EQ(ReadGreetingNote(world.Note()), today);

  world.Logind()->PrepareForSleep(false);
  ASSERT_TRUE(watcher.AwaitLog("resume: " + today + " was greeted already")) << watcher.Log();
  EXPECT_EQ(FindProcess(world.Player()), 0);
}

// The system Python, which python3-pyatspi installs for (not a virtual one on PATH).
const std::string kPython = "/usr/bin/python3";
const std::string kWalker = std::string(AUBADE_SOURCE_DIR) + "/tests/window/atspi-walk.py";
const char kSwitch[] = "Greet me also when I come back to the computer";

std::string LauncherPath() {
  for (const char* path :
       {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"})
    if (fs::exists(path)) return path;
  return ShellOutput("command -v at-spi-bus-launcher | tr -d '\\n'");
}

// The player by hand, with its watcher beside it, on the world's buses and an
// accessibility bus, its Setup page reached through AT-SPI.
class ReturnSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasXDisplay()) GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
    if (LauncherPath().empty() ||
        ShellOutput(kPython + " -c 'import pyatspi' 2>&1 && echo ok") != "ok\n")
      GTEST_SKIP() << "needs at-spi2-core and python3-pyatspi (scripts/install-deps.sh)";
    ASSERT_TRUE(world_.Ready());
    launcher_.setProcessEnvironment(world_.Session().Environment());
    launcher_.setStandardInputFile(QProcess::nullDevice());
    launcher_.start(QString::fromStdString(LauncherPath()), {"--launch-immediately"});
    ASSERT_TRUE(launcher_.waitForStarted(5000));
    QProcessEnvironment environment = world_.Environment();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    ASSERT_TRUE(
        StartProgram(program_, world_.Player().string(), world_.Folder().string(), environment));
    ASSERT_FALSE(AwaitProgramWindow(program_).empty());
    ASSERT_TRUE(testmedia::RunEventsUntil(
        [&] { return Walker("dump").find(kSwitch) != std::string::npos; }, 20000));
  }
  void TearDown() override {
    program_.kill();
    program_.waitForFinished(5000);
    launcher_.terminate();
    if (!launcher_.waitForFinished(5000)) launcher_.kill();
    launcher_.waitForFinished(5000);
  }
  std::string Walker(const std::string& arguments) {
    return world_.Session().Run(kPython + " " + kWalker + " " +
                                std::to_string(program_.processId()) + " " + arguments + " 2>&1");
  }
  bool Press(const std::string& name) { return Walker("press '" + name + "'").empty(); }
  bool AwaitWatcher(bool running) {
    return testmedia::RunEventsUntil(
        [&] {
          return (world_.SessionPeer().OwnerProcess(platform::kWatchBusName) != 0) == running;
        },
        15000);
  }
  // What the player said and what its settings hold, for a failure's message.
  std::string Said() {
    return "the player said: " + program_.readAll().toStdString() +
           "\nsettings: " + FileBytes(world_.Folder() / "settings.txt");
  }
  std::string WatcherEntry() const {
    return FileBytes(world_.ConfigHome() / "autostart/aubade-watch.desktop");
  }
  // The watcher's entry once it reads `text` (the player writes it beside
  // starting or ending the watcher).
  bool AwaitEntry(const std::string& text) const {
    return testmedia::RunEventsUntil([&] { return WatcherEntry() == text; }, 15000);
  }
  std::string EnabledEntry() const {
    return platform::AutostartEntryText(world_.Watcher().string(), platform::EntryKind::Watcher);
  }
  std::string DisabledEntry() const {
    return platform::AutostartEntryText("", platform::EntryKind::Watcher);
  }

  ReturnWorld world_{AUBADE_WATCH_BINARY, AUBADE_BINARY, System::WithLogind, 30000};
  QProcess launcher_;
  QProcess program_;
};

TEST_F(ReturnSwitch, StartsAndEndsTheWatcherAndCancelAutoEndsItToo) {
  ASSERT_TRUE(Press(kSwitch));
  ASSERT_TRUE(AwaitWatcher(true)) << "the switch started no watcher; " << Said();
  EXPECT_TRUE(AwaitEntry(EnabledEntry())) << WatcherEntry();
  ASSERT_TRUE(Press(kSwitch));
  ASSERT_TRUE(AwaitWatcher(false)) << "the switch did not end the watcher; " << Said();
  EXPECT_TRUE(AwaitEntry(DisabledEntry())) << WatcherEntry();

  ASSERT_TRUE(Press(kSwitch));
  ASSERT_TRUE(AwaitWatcher(true));
  ASSERT_TRUE(Press("Cancel Auto"));
  ASSERT_TRUE(AwaitWatcher(false)) << "Cancel Auto did not end the watcher; " << Said();
  EXPECT_TRUE(AwaitEntry(DisabledEntry())) << WatcherEntry();
  EXPECT_FALSE(settingsfile::Read((world_.Folder() / "settings.txt").string()).greet_on_return);
}

}  // namespace

// The built program on a desktop that lacks parts: no sound server, no sound
// card and so no mixer either. It still shows its window, plays today's song
// into a silent clocked output and, started from another folder, closes
// itself once the song's length has passed.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/ProgramFolder.h"
#include "support/Shell.h"
#include "support/TestMedia.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSongMs = 1500;

// A program folder with a song of kSongMs and an ALSA configuration that
// defines no device.
class FolderWithoutCards : public ProgramFolder {
 public:
  FolderWithoutCards() : ProgramFolder(AUBADE_BINARY, "aubade-missing", kSongMs) {
    std::ofstream(Path() / "no-cards.conf") << "# no devices at all\n";
  }
};

// The visible named windows of a process, one id a line, as xdotool finds them.
std::string VisibleWindows(qint64 pid) {
  return ShellOutput("xdotool search --onlyvisible --pid " + std::to_string(pid) +
                     " --name '.' 2>/dev/null");
}

// Starts the copy of the program from "/" (a morning run) with no sound
// server to be reached, and the given further environment.
void StartWithoutSoundServer(QProcess& program, const ProgramFolder& folder,
                             const std::vector<std::pair<QString, std::string>>& more = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PULSE_SERVER", "unix:/nonexistent");
  // None will come either: no waiting for a late one at this log-on.
  environment.insert("AUBADE_SOUND_SERVER_WAIT_MS", "0");
  for (const auto& [name, value] : more) environment.insert(name, QString::fromStdString(value));
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory("/");
  program.setProgram(QString::fromStdString(folder.Program().string()));
  program.setStandardInputFile(QProcess::nullDevice());
  program.start();
  ASSERT_TRUE(program.waitForStarted(5000));
}

TEST(MissingParts, NoSoundServerCardOrMixerStillPlaysTodaysSongAndCloses) {
  if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
    GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
  FolderWithoutCards folder;
  QProcess program;
  const auto started = Clock::now();
  // No sound server answers, and ALSA knows no card: no output and no mixer.
  StartWithoutSoundServer(program, folder,
                          {{"ALSA_CONFIG_PATH", (folder.Path() / "no-cards.conf").string()}});

  // One window, the form: an error box would be a second one, or hold the
  // form back while it waits during start-up.
  std::string windows;
  while (windows.empty() && program.state() == QProcess::Running &&
         Clock::now() - started < std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    windows = VisibleWindows(program.processId());
  }
  EXPECT_EQ(std::count(windows.begin(), windows.end(), '\n'), 1) << "windows: " << windows;

  ASSERT_TRUE(program.waitForFinished(15000)) << "did not close itself";
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  // The silent output keeps time: the song lasts its length, and the end is
  // found at the next one-second tick.
  EXPECT_GT(seconds, kSongMs / 1000.0);
  EXPECT_LT(seconds, kSongMs / 1000.0 + 2.0 + 3.0) << "start-up allowance included";
}

// ALSA's complaints about the missing card and sound server ("cannot find
// card '0'", "Invalid CTL default") tell a user nothing: none reach
// standard error, with the machine's own ALSA configuration or with none.
TEST(MissingParts, AlsaComplaintsStayOffStandardError) {
  if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
    GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
  FolderWithoutCards folder;
  const std::vector<std::pair<QString, std::string>> configurations[] = {
      {}, {{"ALSA_CONFIG_PATH", (folder.Path() / "no-cards.conf").string()}}};
  for (const auto& configuration : configurations) {
    QProcess program;
    StartWithoutSoundServer(program, folder, configuration);
    ASSERT_TRUE(program.waitForFinished(30000)) << "did not close itself";
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(errors.find("ALSA lib"), std::string::npos) << errors;
  }
}

}  // namespace

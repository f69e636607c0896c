// The built program on a real display: its window's size and shape, the
// morning run that closes itself after today's song, the ordinary run that
// stays open, the end the session's signals ask while a box of its start
// waits, and a clear refusal when there is no display at all.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/FileBytes.h"
#include "support/ProgramFolder.h"
#include "support/ProgramWindow.h"
#include "support/SessionBus.h"
#include "support/Shell.h"
#include "support/TestMedia.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The program's own lines in what it wrote to standard error: those of its
// logging categories ("aubade.media: …"). Qt, GStreamer and ALSA may add
// lines of their own on a test machine; those are not the program's to keep.
std::vector<std::string> ProgramLines(const QByteArray& standard_error) {
  std::vector<std::string> lines;
  for (const QByteArray& line : standard_error.split('\n'))
    if (line.startsWith("aubade.")) lines.push_back(line.toStdString());
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

class ProgramWindowTest : public ::testing::Test {
 protected:
  SessionBus bus_;
  void SetUp() override {
    if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
  }
  // On a session bus of the test's own, as every desktop log-on has one: a
  // run without faults then has nothing to say.
  void Start(QProcess& program, const ProgramFolder& folder, const std::string& cwd) {
    ASSERT_TRUE(StartProgram(program, folder.Program().string(), cwd, bus_.Environment()));
  }
};

TEST_F(ProgramWindowTest, OwnFolderShowsTheShapedWindowAndStaysOpen) {
  // A magenta backdrop shows through wherever the window is cut away.
  QWidget backdrop;
  backdrop.setStyleSheet("background: #ff00ff;");
  backdrop.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
  backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
  backdrop.show();
  QCoreApplication::processEvents();

  ProgramFolder folder(AUBADE_BINARY, "aubade-window", 1000);
  QProcess program;
  Start(program, folder, folder.Path().string());
  const std::string id = AwaitProgramWindow(program);
  ASSERT_FALSE(id.empty()) << "no window appeared";
  // The task bar and the window switcher call the window by its title, the
  // program's name, in both the old and the new property.
  const std::string names = ShellOutput("xprop -id " + id + " WM_NAME _NET_WM_NAME");
  for (const char* property : {"WM_NAME(", "_NET_WM_NAME("}) {
    const auto line = names.find(property);
    ASSERT_NE(line, std::string::npos) << names;
    EXPECT_EQ(
        names.substr(line, names.find('\n', line) - line).substr(names.find('=', line) - line),
        "= \"Aubade\"")
        << names;
  }
  const std::string info = ShellOutput("xwininfo -id " + id);
  EXPECT_NE(info.find("Width: 488"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 356"), std::string::npos) << info;

  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  QCoreApplication::processEvents();
  const std::string geometry = ShellOutput("xdotool getwindowgeometry " + id);
  int x = 0, y = 0;
  ASSERT_EQ(std::sscanf(geometry.c_str() + geometry.find("Position: ") + 10, "%d,%d", &x, &y), 2);
  const std::string shot = (folder.Path() / "screen.png").string();
  ShellOutput("import -window root " + shot);
  const QImage screen(QString::fromStdString(shot));
  ASSERT_FALSE(screen.isNull());
  auto cut = [&](int wx, int wy) { return screen.pixel(x + wx, y + wy) == qRgb(255, 0, 255); };
  EXPECT_TRUE(cut(0, 0)) << "corner";
  EXPECT_TRUE(cut(487, 355)) << "corner";
  EXPECT_TRUE(cut(0, 200)) << "outermost column";
  EXPECT_TRUE(cut(1, 328)) << "the notch";
  EXPECT_TRUE(cut(200, 355)) << "last row";
  EXPECT_FALSE(cut(1, 200));
  EXPECT_FALSE(cut(244, 20));
  EXPECT_FALSE(cut(486, 300));

  // The pictures and the icon are read by Qt's own readers: no image format
  // plugin (GIF, ICO, JPEG, with their libraries) is loaded only to be asked.
  const std::string mapped = FileBytes("/proc/" + std::to_string(program.processId()) + "/maps");
  ASSERT_FALSE(mapped.empty());
  EXPECT_EQ(mapped.find("/imageformats/"), std::string::npos) << "an image format plugin is loaded";
  const std::string icons =
      ShellOutput("xprop -id " + id + " _NET_WM_ICON | grep -o 'Icon ([0-9]* x'");
  for (const char* size : {"16", "24", "48", "128"})
    EXPECT_NE(icons.find(std::string("Icon (") + size + " x"), std::string::npos) << size << "\n"
                                                                                  << icons;

  // Well past the song's end it still runs: an ordinary player.
  EXPECT_FALSE(program.waitForFinished(3500));
  program.kill();
  program.waitForFinished();
}

TEST_F(ProgramWindowTest, StartedFromAnotherFolderClosesAfterTheSong) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-window", 1500);
  QProcess program;
  const auto started = Clock::now();
  Start(program, folder, "/");
  ASSERT_FALSE(AwaitProgramWindow(program).empty());
  ASSERT_TRUE(program.waitForFinished(15000)) << "did not close itself";
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  // The song lasts 1.5 s; the end is found at the next one-second tick.
  EXPECT_GT(seconds, 1.5);
  EXPECT_LT(seconds, 1.5 + 2.0 + 3.0) << "start-up allowance included";
  // A morning without faults leaves nothing in the journal.
  const QByteArray standard_error = program.readAllStandardError();
  EXPECT_TRUE(ProgramLines(standard_error).empty()) << standard_error.toStdString();
}

// A song that cannot be played at log-on is told on standard error, where
// the journal keeps an autostarted program's words: the file, and the
// engine's reason with its debug text, and nothing else of the program's.
TEST_F(ProgramWindowTest, DamagedSongAtLogOnIsToldOnStandardError) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-window", 1500);
  std::ofstream(folder.Song(), std::ios::binary | std::ios::trunc) << "no sound in these words\n";
  const std::string uri = "file://" + folder.Song();
  QProcess program;
  Start(program, folder, "/");
  // The program then shows its error box and waits for an answer: once the
  // line is there, it has said what it has to say.
  QByteArray standard_error;
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (!standard_error.contains(QByteArray::fromStdString(uri)) && Clock::now() < deadline &&
         program.state() == QProcess::Running) {
    program.waitForReadyRead(250);
    standard_error += program.readAllStandardError();
  }
  program.kill();
  program.waitForFinished();
  standard_error += program.readAllStandardError();

  const std::vector<std::string> lines = ProgramLines(standard_error);
  std::vector<std::string> naming_the_file;
  for (const auto& line : lines)
    if (line.find(uri) != std::string::npos) naming_the_file.push_back(line);
  ASSERT_EQ(naming_the_file.size(), 1u) << standard_error.toStdString();
  EXPECT_EQ(naming_the_file.front().rfind("aubade.media: could not open " + uri, 0), 0u)
      << naming_the_file.front();
  const std::string reason = "Could not determine type of stream.";
  EXPECT_NE(naming_the_file.front().find(reason), std::string::npos) << naming_the_file.front();
  // Besides it, only the engine's error itself, in its own words with its
  // debug text (the element that failed).
  for (const auto& line : lines) {
    if (line == naming_the_file.front()) continue;
    EXPECT_EQ(line.rfind("aubade.media: engine error from ", 0), 0u) << Joined(lines);
    EXPECT_NE(line.find(reason + "; debug text: "), std::string::npos) << line;
  }
}

// The session's signals end the program whatever loop it is in: here a box
// its start opened before the message loop runs (today's song is lost; a
// start argument is refused). It ends soon, as any end does, with 0.
TEST_F(ProgramWindowTest, EndsWhenToldWhileAStartBoxIsOpen) {
  struct Case {
    const char* box;
    bool song_lost;
    QStringList arguments;
  };
  const Case boxes[] = {{"the lost song's", true, {}},
                        {"a refused file's", false, {"https://example.com/song.mp3"}}};
  for (const Case& c : boxes) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
      SCOPED_TRACE(std::string(c.box) + " box, signal " + std::to_string(signal));
      ProgramFolder folder(AUBADE_BINARY, "aubade-window", 1000);
      if (c.song_lost) fs::remove(folder.Song());
      QProcess program;
      const std::string cwd = c.song_lost ? "/" : folder.Path().string();
      ASSERT_TRUE(
          StartProgram(program, folder.Program().string(), cwd, bus_.Environment(), c.arguments));
      ASSERT_FALSE(AwaitWindowTitled(program, "Message").empty()) << "no box appeared";
      ::kill(static_cast<pid_t>(program.processId()), signal);
      const bool ended = program.waitForFinished(10000);
      if (!ended) program.kill();
      program.waitForFinished();
      ASSERT_TRUE(ended) << "still running";
      EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(program.exitCode(), 0);
    }
  }
}

TEST(ProgramWithoutDisplay, SaysSoAndExitsInOrder) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-window", 500);
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  program.setProcessEnvironment(environment);
  program.setProgram(QString::fromStdString(folder.Program().string()));
  program.setStandardInputFile(QProcess::nullDevice());
  program.start();
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(program.readAllStandardError().contains("no display"));
}

}  // namespace

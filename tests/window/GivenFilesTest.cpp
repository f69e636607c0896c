// The built program given files as the desktop gives them: on the command
// line (names in any bytes), through the menu entry as GLib's launcher runs
// it for a file manager's Open With, and from a second start that hands them
// to the player already running on the session, on a session bus of the
// test's own. The player is watched through playerctl and xdotool, and the
// files it holds open.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Layout.h"
#include "platform/core/FileUri.h"
#include "support/ProgramFolder.h"
#include "support/ProgramWindow.h"
#include "support/SessionBus.h"
#include "support/Shell.h"
#include "support/TestFolder.h"
#include "support/TestMedia.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLongMs = 30000;  // plays through no test

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A shell word that stands for the bytes given, whatever they are: QProcess
// would pass its arguments on as UTF-8.
std::string ShellBytes(const std::string& bytes) {
  std::string format;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char octal[8];
    std::snprintf(octal, sizeof octal, "\\%03o", byte);
    format += std::isalnum(byte) || c == '/' || c == '.' || c == '-' || c == '_' ? std::string(1, c)
                                                                                 : octal;
  }
  return "\"$(printf '" + format + "')\"";
}

// True when the process has the file open, byte for byte its name (GStreamer
// keeps the file it plays open).
bool HoldsOpen(qint64 pid, const std::string& path) {
  std::error_code error;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    if (fs::read_symlink(fd.path(), error).string() == path) return true;
  }
  return false;
}

class GivenFilesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
    if (ShellOutput("command -v playerctl").empty()) GTEST_SKIP() << "needs playerctl";
    ASSERT_TRUE(bus_.Started()) << "dbus-daemon did not start";
    // A click moves the display's one pointer; later tests find it where it was.
    pointer_ = ShellOutput("xdotool getmouselocation | cut -d' ' -f1,2 | tr -d 'xy:'");
  }
  void TearDown() override {
    for (QProcess* program : {&player_, &other_}) {
      program->kill();
      program->waitForFinished(5000);
    }
    for (const qint64 pid : launched_) {
      ShellOutput("kill " + std::to_string(pid));
      testmedia::RunEventsUntil([&] { return !fs::exists("/proc/" + std::to_string(pid)); }, 10000);
    }
    if (!pointer_.empty()) ShellOutput("xdotool mousemove " + pointer_);
  }
  void Start(QProcess& program, const ProgramFolder& folder, const std::string& cwd,
             const QStringList& arguments = {}) {
    ASSERT_TRUE(
        StartProgram(program, folder.Program().string(), cwd, bus_.Environment(), arguments));
  }
  // A start that hands over: it ends of itself, with 0, without a window.
  void ExpectHandsOver(QProcess& start) {
    ASSERT_TRUE(start.waitForFinished(10000)) << "the start did not end";
    EXPECT_EQ(start.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(start.exitCode(), 0) << start.readAllStandardError().toStdString();
  }
  std::string Ctl(const std::string& command, const std::string& player = "aubade") {
    return Trimmed(bus_.Run("playerctl -p " + player + " " + command + " 2>&1"));
  }
  bool AwaitCtl(const std::string& command, const std::string& expected, int timeout_ms = 10000) {
    return testmedia::RunEventsUntil([&] { return Ctl(command) == expected; }, timeout_ms);
  }
  bool AwaitPlaying(qint64 pid, const std::string& path) {
    return testmedia::RunEventsUntil(
        [&] { return HoldsOpen(pid, path) && Ctl("status") == "Playing"; }, 15000);
  }
  // The process that holds the session's player name, or 0.
  qint64 SessionPlayerPid() {
    const std::string reply = bus_.Run(
        "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
        "org.freedesktop.DBus.GetConnectionUnixProcessID string:io.github.aubade.Aubade 2>&1");
    const auto at = reply.find("uint32 ");
    return at == std::string::npos ? 0 : std::stoll(reply.substr(at + 7));
  }
  // True when window `upper` lies above window `lower` (xdotool's decimal
  // ids): xwininfo lists the root's children from the top of the stack
  // down, and with no window manager the program's windows are among them.
  static bool Above(const std::string& upper, const std::string& lower) {
    std::vector<unsigned long> stack;
    std::istringstream tree(ShellOutput("xwininfo -root -children"));
    for (std::string line; std::getline(tree, line);) {
      const auto at = line.find("0x");
      if (at != std::string::npos && line.find_first_not_of(' ') == at)
        stack.push_back(std::stoul(line.substr(at), nullptr, 16));
    }
    const auto upper_at = std::find(stack.begin(), stack.end(), std::stoul(upper));
    const auto lower_at = std::find(stack.begin(), stack.end(), std::stoul(lower));
    return upper_at != stack.end() && lower_at != stack.end() && upper_at < lower_at;
  }
  static std::size_t MainWindows() {
    const std::string ids = ShellOutput("xdotool search --onlyvisible --name '^Aubade$'");
    return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), '\n'));
  }

  SessionBus bus_;
  QProcess player_;
  QProcess other_;
  std::vector<qint64> launched_;  // programs a launcher started
  std::string pointer_;           // where the pointer stood before the test
};

TEST_F(GivenFilesWindowTest, TwoFilesFromAnotherFolderBecomeThePlayListAndPlayInTurn) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-given", kLongMs);
  TestFolder elsewhere("aubade-elsewhere");
  const std::string first = (elsewhere.Path() / "first.wav").string();
  const std::string second = (elsewhere.Path() / "second song.wav").string();
  testmedia::WriteWav(first, 3000);
  testmedia::WriteWav(second, kLongMs);
  Start(player_, folder, elsewhere.Path().string(),
        {"first.wav", QString::fromStdString(platform::FileUriOf(second))});
  const std::string window = AwaitProgramWindow(player_);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(AwaitPlaying(player_.processId(), first)) << Ctl("status");
  EXPECT_FALSE(HoldsOpen(player_.processId(), folder.Song())) << "today's song was opened";
  EXPECT_EQ(Ctl("metadata xesam:url"), "file://" + first);
  EXPECT_EQ(SessionPlayerPid(), player_.processId());

  // With the loop on the second follows the first; the window stays.
  Ctl("loop Playlist");
  EXPECT_TRUE(AwaitCtl("metadata xesam:url", platform::FileUriOf(second), 15000))
      << Ctl("metadata xesam:url");
  EXPECT_EQ(Ctl("status"), "Playing");
  EXPECT_EQ(player_.state(), QProcess::Running);
  EXPECT_EQ(AwaitProgramWindow(player_), window);
}

TEST_F(GivenFilesWindowTest, ASecondStartHandsOverToThePlayerAndAMorningRunKeepsToItself) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-given", kLongMs);
  ProgramFolder morning(AUBADE_BINARY, "aubade-given", kLongMs);
  TestFolder elsewhere("aubade-elsewhere");
  const std::string handed = (elsewhere.Path() / "handed.wav").string();
  testmedia::WriteWav(handed, kLongMs);
  Start(player_, folder, folder.Path().string());
  const std::string window = AwaitProgramWindow(player_);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(AwaitPlaying(player_.processId(), folder.Song()));
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return SessionPlayerPid() != 0; }, 5000));
  EXPECT_EQ(SessionPlayerPid(), player_.processId());

  // A start with a file, from another folder: the player plays it.
  QProcess second;
  Start(second, folder, elsewhere.Path().string(), {"handed.wav"});
  ExpectHandsOver(second);
  EXPECT_TRUE(AwaitPlaying(player_.processId(), handed)) << Ctl("metadata xesam:url");
  EXPECT_EQ(MainWindows(), 1u);

  // A morning run beside it: a window and a song of its own, and the
  // player's name and file stay as they were.
  Start(other_, morning, "/");
  const std::string morning_window = AwaitProgramWindow(other_);
  ASSERT_FALSE(morning_window.empty());
  EXPECT_TRUE(testmedia::RunEventsUntil(
      [&] { return HoldsOpen(other_.processId(), morning.Song()); }, 15000));
  EXPECT_EQ(SessionPlayerPid(), player_.processId());
  EXPECT_TRUE(HoldsOpen(player_.processId(), handed));

  // A start without files, from the program's folder: the player's window
  // comes to the top, above the morning run's, and nothing else changes.
  ASSERT_TRUE(Above(morning_window, window));
  QProcess third;
  Start(third, folder, folder.Path().string());
  ExpectHandsOver(third);
  EXPECT_TRUE(testmedia::RunEventsUntil([&] { return Above(window, morning_window); }, 5000))
      << ShellOutput("xwininfo -root -children");
  EXPECT_TRUE(HoldsOpen(player_.processId(), handed));
  EXPECT_EQ(MainWindows(), 2u) << "the player's and the morning run's";
}

// The files handed over while the player's file dialog is open wait for it,
// as the window's own controls do, and then play.
TEST_F(GivenFilesWindowTest, AHandOverWaitsForTheOpenDialog) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-given", kLongMs);
  const std::string handed = (folder.Path() / "handed.wav").string();
  testmedia::WriteWav(handed, kLongMs);
  Start(player_, folder, folder.Path().string());
  const std::string window = AwaitProgramWindow(player_);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(AwaitPlaying(player_.processId(), folder.Song()));
  ClickInWindow(window, layout::kPanel2.left + 10, layout::kPanel2.top + 10);  // Load
  std::string dialog;
  ASSERT_TRUE(testmedia::RunEventsUntil(
      [&] {
        dialog = Trimmed(
            ShellOutput("xdotool search --onlyvisible --name '^Select media files$' | head -n 1"));
        return !dialog.empty();
      },
      10000));

  QProcess second;
  Start(second, folder, "/", {QString::fromStdString(handed)});
  ExpectHandsOver(second);
  // The player has answered what came after the hand-over, and still waits.
  EXPECT_EQ(Ctl("status"), "Playing");
  EXPECT_FALSE(HoldsOpen(player_.processId(), handed));
  EXPECT_TRUE(HoldsOpen(player_.processId(), folder.Song()));

  ShellOutput("xdotool key Escape");  // the dialog has the keyboard, as a user's would
  EXPECT_TRUE(AwaitPlaying(player_.processId(), handed)) << Ctl("metadata xesam:url");
  EXPECT_EQ(MainWindows(), 1u);
}

TEST_F(GivenFilesWindowTest, OpenWithThroughTheMenuEntryPlaysTheFileWhateverItsName) {
  if (ShellOutput("command -v gio").empty()) GTEST_SKIP() << "needs gio";
  ProgramFolder folder(AUBADE_BINARY, "aubade-given", kLongMs);
  TestFolder elsewhere("aubade-elsewhere");
  // A name a file manager hands on as a URI with escapes: a blank, a "#" and
  // bytes that are not UTF-8.
  const std::string song = (elsewhere.Path() / "morning #1 caf\xe9\xff.wav").string();
  testmedia::WriteWav(song, kLongMs);

  // The project's menu entry, its Exec naming the program as install does.
  std::ifstream in(std::string(AUBADE_SOURCE_DIR) + "/data/aubade.desktop");
  const std::string entry_path = (elsewhere.Path() / "aubade.desktop").string();
  std::ofstream out(entry_path);
  bool takes_files = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Exec=aubade ", 0) == 0) {
      takes_files = line == "Exec=aubade %U";
      line = "Exec=" + folder.Program().string() + line.substr(11);
    }
    out << line << "\n";
  }
  out.close();
  ASSERT_TRUE(takes_files) << "the entry's Exec takes no list of URIs";
  ASSERT_TRUE(ShellOutputIfOk("desktop-file-validate " + entry_path + " 2>&1")) << "invalid entry";

  QProcess gio;
  gio.setProcessEnvironment(bus_.Environment());
  gio.setWorkingDirectory("/");
  gio.start("sh", {"-c", QString::fromStdString("exec gio launch " + ShellBytes(entry_path) + " " +
                                                ShellBytes(song))});
  ASSERT_TRUE(gio.waitForFinished(15000));
  ASSERT_EQ(gio.exitCode(), 0) << gio.readAllStandardError().toStdString();
  std::string id;
  ASSERT_TRUE(testmedia::RunEventsUntil(
      [&] {
        id = Trimmed(ShellOutput("xdotool search --onlyvisible --name '^Aubade$' | head -n 1"));
        return !id.empty();
      },
      15000));
  const qint64 pid = std::stoll(ShellOutput("xdotool getwindowpid " + id));
  launched_.push_back(pid);
  EXPECT_TRUE(AwaitPlaying(pid, song)) << Ctl("status");
  EXPECT_FALSE(HoldsOpen(pid, folder.Song()));
}

TEST_F(GivenFilesWindowTest, ANameThatIsNotUtf8OnTheCommandLinePlays) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-given", kLongMs);
  const std::string song = (folder.Path() / "caf\xe9 \xff\xfe.wav").string();
  testmedia::WriteWav(song, kLongMs);
  ASSERT_TRUE(
      StartProgram(player_, "/bin/sh", "/", bus_.Environment(),
                   {"-c", QString::fromStdString("exec " + ShellBytes(folder.Program().string()) +
                                                 " " + ShellBytes(song))}));
  ASSERT_FALSE(AwaitProgramWindow(player_).empty());
  EXPECT_TRUE(AwaitPlaying(player_.processId(), song)) << Ctl("status");
  EXPECT_FALSE(HoldsOpen(player_.processId(), folder.Song()));
}

}  // namespace

// The desktop's media controls as real clients drive them: playerctl and
// dbus-monitor on a session bus of the test's own, the built program on the
// test display and sound server. Without a session bus the program plays as
// it always did, with one warning.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/Layout.h"
#include "support/ProgramFolder.h"
#include "support/ProgramWindow.h"
#include "support/SessionBus.h"
#include "support/Shell.h"
#include "support/SoundServer.h"
#include "support/TestMedia.h"

namespace {

constexpr int kSongMs = 20000;

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The sound server's block on the program's stream (its sink input).
std::string StreamOf(qint64 pid) {
  const std::string inputs = Pactl({"list", "sink-inputs"}).value_or("");
  const std::string mark = "application.process.id = \"" + std::to_string(pid) + "\"";
  const auto at = inputs.find(mark);
  if (at == std::string::npos) return std::string();
  const auto start = inputs.rfind("Sink Input #", at);
  const auto end = inputs.find("Sink Input #", at);
  return inputs.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class MediaControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
    if (ShellOutput("command -v playerctl").empty()) GTEST_SKIP() << "needs playerctl";
    ASSERT_TRUE(bus_.Started()) << "dbus-daemon did not start";
    // The clicks move the display's one pointer; later tests find it where it was.
    pointer_ = ShellOutput("xdotool getmouselocation | cut -d' ' -f1,2 | tr -d 'xy:'");
  }
  void TearDown() override {
    if (!pointer_.empty()) ShellOutput("xdotool mousemove " + pointer_);
    for (QProcess* program : {&first_, &second_}) {
      program->kill();
      program->waitForFinished(5000);
    }
  }
  void Start(QProcess& program, const ProgramFolder& folder, const std::string& cwd) {
    ASSERT_TRUE(StartProgram(program, folder.Program().string(), cwd, bus_.Environment()));
  }
  // True once playerctl lists the player `name`.
  bool AwaitPlayer(const std::string& name) {
    return testmedia::RunEventsUntil(
        [&] {
          const std::string players = "\n" + bus_.Run("playerctl -l 2>/dev/null");
          return players.find("\n" + name + "\n") != std::string::npos;
        },
        15000);
  }
  std::string Ctl(const std::string& player, const std::string& command) {
    return Trimmed(bus_.Run("playerctl -p " + player + " " + command + " 2>&1"));
  }
  // Waits until `command` prints `expected`.
  bool AwaitCtl(const std::string& player, const std::string& command,
                const std::string& expected) {
    return testmedia::RunEventsUntil([&] { return Ctl(player, command) == expected; }, 5000);
  }

  SessionBus bus_;
  std::string pointer_;  // where the pointer stood before the test
  QProcess first_;
  QProcess second_;
};

TEST_F(MediaControlsTest, PlayerctlSeesAndSteersThePlayer) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-mpris", kSongMs);
  std::vector<std::string> list;
  for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
    list.push_back((folder.Path() / name).string());
    testmedia::WriteWav(list.back(), kSongMs);
  }
  Start(first_, folder, folder.Path().string());
  const std::string window = AwaitProgramWindow(first_);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(AwaitPlayer("aubade")) << bus_.Run("playerctl -l 2>&1");
  const std::string me = "aubade";

  EXPECT_EQ(Ctl(me, "status"), "Playing");
  EXPECT_EQ(Ctl(me, "metadata --format '{{xesam:url}}|{{xesam:title}}|{{mpris:length}}'"),
            "file://" + folder.Song() + "|song.wav|" + std::to_string(kSongMs * 1000));

  // Pausing corks the sound server's stream; playing uncorks it.
  Ctl(me, "pause");
  EXPECT_TRUE(AwaitCtl(me, "status", "Paused"));
  EXPECT_TRUE(testmedia::RunEventsUntil(
      [&] { return StreamOf(first_.processId()).find("Corked: yes") != std::string::npos; }, 5000))
      << StreamOf(first_.processId());
  Ctl(me, "play");
  EXPECT_TRUE(AwaitCtl(me, "status", "Playing"));
  EXPECT_NE(StreamOf(first_.processId()).find("Corked: no"), std::string::npos);

  Ctl(me, "volume 0.6");
  const auto sink_volume = [] { return Pactl({"get-sink-volume", "@DEFAULT_SINK@"}).value_or(""); };
  EXPECT_TRUE(testmedia::RunEventsUntil(
      [&] { return sink_volume().find(" 60%") != std::string::npos; }, 5000))
      << sink_volume();

  const double before = std::stod(Ctl(me, "position"));
  Ctl(me, "position 5+");
  const double after = std::stod(Ctl(me, "position"));
  EXPECT_GE(after, before + 4.5);
  EXPECT_LT(after, before + 8.0);

  // KDE Plasma's loop button goes None, Playlist, Track, None: a loop of one
  // track the player does not have, so Track is no loop at all.
  for (const auto& [set, read] :
       std::vector<std::pair<std::string, std::string>>{{"Playlist", "Playlist"},
                                                        {"Track", "None"},
                                                        {"Playlist", "Playlist"},
                                                        {"None", "None"}}) {
    Ctl(me, "loop " + set);
    EXPECT_EQ(Ctl(me, "loop"), read) << "after loop " << set;
  }
  // The list plays in its order: there is no Shuffle for a client to offer.
  const std::string shuffle = bus_.Run(
      "dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.aubade "
      "/org/mpris/MediaPlayer2 org.freedesktop.DBus.Properties.Get "
      "string:org.mpris.MediaPlayer2.Player string:Shuffle 2>&1");
  EXPECT_EQ(shuffle.find("boolean"), std::string::npos) << shuffle;

  // The window's own controls are heard on the bus.
  Listener monitor(bus_, "dbus-monitor \"type='signal',path='/org/mpris/MediaPlayer2'\"");
  ASSERT_TRUE(monitor.AwaitText("NameLost", 5000)) << "dbus-monitor did not start listening";
  const int strip_x = layout::kPanel2.left + layout::kSpeedButton11.left + 10;
  ClickInWindow(window, strip_x, layout::kPanel2.top + 10);  // the loop button
  EXPECT_TRUE(monitor.AwaitText("\"LoopStatus\"", 5000)) << monitor.Output();
  EXPECT_EQ(Ctl(me, "loop"), "Playlist");
  // A move of the seek bar: the bar's guard swallows a move made before the
  // first tick has moved the bar, so a user may have to move it twice.
  bool seeked = false;
  for (int click = 0; click < 3 && !seeked; ++click) {
    ClickInWindow(window, layout::kTrackBar1.left + 4, layout::kTrackBar1.top + 150);
    seeked = monitor.AwaitText("member=Seeked", 1500);
  }
  EXPECT_TRUE(seeked) << monitor.Output();

  // Three files picked in the window's dialog: Next and Previous walk them.
  ClickInWindow(window, layout::kPanel2.left + 10, layout::kPanel2.top + 10);  // Load
  ASSERT_TRUE(testmedia::RunEventsUntil(
      [&] {
        return !ShellOutput("xdotool search --onlyvisible --name '^Select media files$'").empty();
      },
      10000));
  ShellOutput("xdotool type --delay 20 '\"a.wav\" \"b.wav\" \"c.wav\"' && xdotool key Return");
  ASSERT_TRUE(AwaitCtl(me, "metadata xesam:url", "file://" + list[0]));
  EXPECT_EQ(Ctl(me, "metadata --format '{{mpris:trackid}}'").empty(), false);
  Ctl(me, "next");
  EXPECT_TRUE(AwaitCtl(me, "metadata xesam:url", "file://" + list[1]));
  EXPECT_EQ(Ctl(me, "status"), "Playing");
  Ctl(me, "next");
  EXPECT_TRUE(AwaitCtl(me, "metadata xesam:url", "file://" + list[2]));
  Ctl(me, "previous");
  EXPECT_TRUE(AwaitCtl(me, "metadata xesam:url", "file://" + list[1]));

  Ctl(me, "stop");
  EXPECT_TRUE(AwaitCtl(me, "status", "Stopped"));
}

TEST_F(MediaControlsTest, ASecondCopyTakesANameOfItsOwnAndStopsAsItsButtonDoes) {
  ProgramFolder player(AUBADE_BINARY, "aubade-mpris", kSongMs);
  ProgramFolder morning(AUBADE_BINARY, "aubade-mpris", kSongMs);
  Start(first_, player, player.Path().string());
  ASSERT_TRUE(AwaitPlayer("aubade"));
  Start(second_, morning, "/");  // the log-on's start, from another folder
  const std::string second = "aubade.instance" + std::to_string(second_.processId());
  ASSERT_TRUE(AwaitPlayer(second)) << bus_.Run("playerctl -l 2>&1");
  ASSERT_FALSE(AwaitProgramWindow(second_).empty());

  // The morning song stopped from the bus: the run goes on, as after its Stop button.
  EXPECT_EQ(Ctl(second, "status"), "Playing");
  Ctl(second, "stop");
  EXPECT_TRUE(AwaitCtl(second, "status", "Stopped"));
  EXPECT_FALSE(second_.waitForFinished(2000));
  EXPECT_EQ(Ctl("aubade", "status"), "Playing") << "the first copy plays on";

  const std::string call = "dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.";
  EXPECT_NE(bus_.Run(call + "aubade /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Raise 2>&1")
                .find("method return"),
            std::string::npos);

  // The end of a track is told: a short file opened from the bus plays out.
  Listener monitor(bus_, "dbus-monitor \"type='signal',path='/org/mpris/MediaPlayer2'\"");
  ASSERT_TRUE(monitor.AwaitText("NameLost", 5000)) << "dbus-monitor did not start listening";
  const std::string short_song = (player.Path() / "short.wav").string();
  testmedia::WriteWav(short_song, 1000);
  Ctl("aubade", "open file://" + short_song);
  EXPECT_TRUE(AwaitCtl("aubade", "metadata xesam:title", "short.wav"));
  EXPECT_TRUE(monitor.AwaitText("string \"Stopped\"", 8000)) << monitor.Output();

  // Quit ends the copy as its Exit button does.
  bus_.Run(call + second + " /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Quit");
  ASSERT_TRUE(second_.waitForFinished(10000));
  EXPECT_EQ(second_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second_.exitCode(), 0);
}

// A panel's slider moved while paused leaves the song paused; a seek past the
// end (playerctl's "position 90+", a panel's "+5 s" in the last seconds) is
// the end of the track, and a morning run closes instead of starting over.
TEST_F(MediaControlsTest, DesktopSeeksKeepThePauseAndPastTheEndCloseTheMorningRun) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-mpris", 60000);
  Start(first_, folder, "/");
  ASSERT_TRUE(AwaitPlayer("aubade"));
  const std::string me = "aubade";
  ASSERT_TRUE(AwaitCtl(me, "status", "Playing"));
  Ctl(me, "pause");
  ASSERT_TRUE(AwaitCtl(me, "status", "Paused"));
  Ctl(me, "position 5");
  EXPECT_NEAR(std::stod(Ctl(me, "position")), 5.0, 0.5);
  EXPECT_EQ(Ctl(me, "status"), "Paused");
  Ctl(me, "play");
  ASSERT_TRUE(AwaitCtl(me, "status", "Playing"));
  Ctl(me, "position 90+");
  EXPECT_TRUE(first_.waitForFinished(10000)) << "the morning run did not close";
  EXPECT_EQ(first_.exitCode(), 0);
}

// A name that is not UTF-8 is named on the bus by its bytes, percent-encoded
// as GLib's g_filename_to_uri writes them, and such a URI opens that file.
TEST_F(MediaControlsTest, AFileNameThatIsNotUtf8TravelsAsItsBytes) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-mpris", kSongMs);
  testmedia::WriteWav((folder.Path() / "caf\xe9 #1.wav").string(), kSongMs);
  Start(first_, folder, folder.Path().string());
  ASSERT_TRUE(AwaitPlayer("aubade"));
  const std::string uri = "file://" + folder.Path().string() + "/caf%E9%20%231.wav";
  Ctl("aubade", "open " + uri);
  EXPECT_TRUE(AwaitCtl("aubade", "metadata xesam:url", uri)) << Ctl("aubade", "metadata");
  EXPECT_EQ(Ctl("aubade", "status"), "Playing");
}

// The program leaves without waiting on the bus: one that takes calls and
// never answers them does not hold up the close of a morning run.
TEST_F(MediaControlsTest, AMorningRunClosesWhileTheBusDoesNotAnswer) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-mpris", 3000);
  Start(first_, folder, "/");
  ASSERT_TRUE(AwaitPlayer("aubade"));
  bus_.Freeze(true);
  const bool closed = first_.waitForFinished(15000);
  bus_.Freeze(false);
  EXPECT_TRUE(closed) << "still running 15 s after a song of 3 s";
  EXPECT_EQ(first_.exitCode(), 0);
}

TEST_F(MediaControlsTest, WithoutASessionBusTheMorningRunIsAsBeforeWithOneWarning) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-mpris", 1500);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DBUS_SESSION_BUS_ADDRESS");
  ASSERT_TRUE(StartProgram(first_, folder.Program().string(), "/", environment));
  ASSERT_FALSE(AwaitProgramWindow(first_).empty());
  ASSERT_TRUE(first_.waitForFinished(15000)) << "did not close itself";
  EXPECT_EQ(first_.exitCode(), 0);
  const std::string errors = first_.readAllStandardError().toStdString();
  std::size_t warnings = 0;
  for (auto at = errors.find("aubade.desktop"); at != std::string::npos;
       at = errors.find("aubade.desktop", at + 1))
    ++warnings;
  EXPECT_EQ(warnings, 1u) << errors;
  EXPECT_NE(errors.find("session bus"), std::string::npos) << errors;
}

}  // namespace

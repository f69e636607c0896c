// The built program steered from the keyboard alone (xdotool's key presses
// into its window): Tab walks the face as a screen reader hears it (AT-SPI's
// focus, read by atspi-walk.py), and the keys play, pause, stop, seek, change
// the sound server's volume and mute, loop, type into the title field and
// exit; a morning run answers them too and still closes after its song.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/AccessibilityBus.h"
#include "support/ProgramFolder.h"
#include "support/ProgramWindow.h"
#include "support/Shell.h"
#include "support/SoundServer.h"
#include "support/TestMedia.h"

namespace {

constexpr int kStepTimeoutMs = 15000;
// The default sink as pactl shows it.
struct Sink {
  bool muted = false;
  int percent = -1;
  bool operator==(const Sink& other) const {
    return muted == other.muted && percent == other.percent;
  }
};

Sink ReadSink() {
  Sink sink;
  sink.muted = ShellOutput("pactl get-sink-mute @DEFAULT_SINK@").find("yes") != std::string::npos;
  const std::string volume = ShellOutput("pactl get-sink-volume @DEFAULT_SINK@");
  const auto slash = volume.find('/');
  if (slash != std::string::npos) sink.percent = std::atoi(volume.c_str() + slash + 1);
  return sink;
}

void SetSink(Sink sink) {
  ShellOutput("pactl set-sink-volume @DEFAULT_SINK@ " + std::to_string(sink.percent) + "%");
  ShellOutput(std::string("pactl set-sink-mute @DEFAULT_SINK@ ") + (sink.muted ? "1" : "0"));
}

class KeyboardWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
    for (const char* tool : {"xdotool", "pactl", "playerctl"})
      if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is missing";
    if (const std::string missing = AccessibilityBus::Missing(); !missing.empty())
      GTEST_SKIP() << missing;
    if (ReadSink().percent < 0) GTEST_SKIP() << "needs a sound server (with-desktop.sh --sound)";
    ASSERT_TRUE(access_.Start()) << "the session bus or the accessibility bus did not start";
  }
  void TearDown() override {
    program_.kill();
    program_.waitForFinished(5000);
  }
  // Starts the program in `from` (its own folder, or another for a morning
  // run), with accessibility on, and gives its window the keyboard.
  void Start(const ProgramFolder& folder, const std::string& from) {
    ASSERT_TRUE(
        StartProgram(program_, folder.Program().string(), from, access_.ProgramEnvironment()));
    window_ = AwaitProgramWindow(program_);
    ASSERT_FALSE(window_.empty());
    ShellOutput("xdotool windowfocus --sync " + window_);
    ASSERT_TRUE(AwaitStatus("Playing")) << Status();
  }
  // Keys as xdotool names them ("space", "ctrl+q", "shift+Tab").
  void Key(const std::string& keys) { ShellOutput("xdotool key --delay 50 " + keys); }
  std::string Walker(const std::string& arguments) {
    return access_.Walk(program_.processId(), arguments);
  }
  // Whether a screen reader hears the object `role` named `name` as focused.
  bool AwaitFocus(const std::string& role, const std::string& name) {
    return testmedia::RunEventsUntil(
        [&] {
          return ("\n" + Walker("focused")).find("\n" + role + "\t" + name + "\n") !=
                 std::string::npos;
        },
        kStepTimeoutMs);
  }
  std::string Text(const std::string& name) { return Walker("text " + name); }
  std::string Status() { return access_.Bus().Run("playerctl -p aubade status 2>&1"); }
  bool AwaitStatus(const std::string& status) {
    return testmedia::RunEventsUntil([&] { return Status() == status + "\n"; }, kStepTimeoutMs);
  }
  double PositionS() {
    return std::atof(access_.Bus().Run("playerctl -p aubade position 2>&1").c_str());
  }
  bool AwaitCorked(bool corked) {
    const std::string state = corked ? "Corked: yes" : "Corked: no";
    return testmedia::RunEventsUntil(
        [&] { return AubadeStream().find(state) != std::string::npos; }, kStepTimeoutMs);
  }
  bool AwaitSink(Sink sink) {
    return testmedia::RunEventsUntil([&] { return ReadSink() == sink; }, kStepTimeoutMs);
  }

  AccessibilityBus access_;
  QProcess program_;
  std::string window_;
};

TEST_F(KeyboardWindow, TabWalksTheFaceAndAScreenReaderHearsEachStop) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-keys", 60000);
  Start(folder, folder.Path().string());
  ASSERT_TRUE(AwaitFocus("list", "Play list")) << Walker("focused");
  const std::vector<std::pair<std::string, std::string>> stops = {
      {"slider", "Position"},        {"push button", "Load media files"},
      {"push button", "Play"},       {"push button", "Loop the play list"},
      {"push button", "Mute"},       {"push button", "Volume down"},
      {"push button", "Volume up"},  {"push button", "Main menu"},
      {"push button", "Music list"}, {"push button", "Exit"},
      {"push button", "Minimise"},   {"text", "Title"},
      {"list", "Play list"},
  };
  for (const auto& [role, name] : stops) {
    Key("Tab");
    EXPECT_TRUE(AwaitFocus(role, name)) << role << " " << name << ":\n" << Walker("focused");
  }
  Key("shift+Tab");
  EXPECT_TRUE(AwaitFocus("text", "Title")) << Walker("focused");
}

TEST_F(KeyboardWindow, KeysPlayPauseSeekChangeTheVolumeLoopTypeAndExit) {
  SetSink({false, 50});
  ProgramFolder folder(AUBADE_BINARY, "aubade-keys", 60000);
  Start(folder, folder.Path().string());
  ASSERT_TRUE(AwaitFocus("list", "Play list")) << Walker("focused");
  ASSERT_TRUE(AwaitCorked(false)) << AubadeStream();

  Key("space");
  EXPECT_TRUE(AwaitStatus("Paused")) << Status();
  EXPECT_TRUE(AwaitCorked(true)) << AubadeStream();
  Key("space");
  EXPECT_TRUE(AwaitStatus("Playing")) << Status();
  EXPECT_TRUE(AwaitCorked(false)) << AubadeStream();

  const double before = PositionS();
  Key("Right");
  EXPECT_TRUE(testmedia::RunEventsUntil([&] { return PositionS() >= before + 4.5; }, 5000))
      << before << " -> " << PositionS();
  EXPECT_LT(PositionS(), before + 8.0);

  Key("Up");
  EXPECT_TRUE(AwaitSink({false, 60})) << ReadSink().percent;
  Key("m");
  EXPECT_TRUE(AwaitSink({true, 60}));
  Key("m");
  EXPECT_TRUE(AwaitSink({false, 60}));

  Key("l");
  const std::string first = Text("Motto");
  EXPECT_TRUE(first == " Looping... \n" || first == " One Off... \n") << first;
  Key("l");
  EXPECT_EQ(Text("Motto"), first == " Looping... \n" ? " One Off... \n" : " Looping... \n");

  // A letter typed into the title field goes there, not to the player.
  Key("shift+Tab");
  ASSERT_TRUE(AwaitFocus("text", "Title")) << Walker("focused");
  Key("End s");
  EXPECT_TRUE(testmedia::RunEventsUntil(
      [&] {
        const std::string title = Text("Title");
        return title.size() > 1 && title[title.size() - 2] == 's';
      },
      5000))
      << Text("Title");
  EXPECT_EQ(Status(), "Playing\n");

  // The player's own buttons: Tab to it, the arrows choose, Space presses.
  Key("Tab Tab Tab Tab");
  ASSERT_TRUE(AwaitFocus("push button", "Play")) << Walker("focused");
  Key("Right space");
  EXPECT_TRUE(AwaitStatus("Paused")) << Status();
  EXPECT_TRUE(AwaitCorked(true)) << AubadeStream();
  Key("Left space");
  EXPECT_TRUE(AwaitStatus("Playing")) << Status();
  EXPECT_TRUE(AwaitCorked(false)) << AubadeStream();
  Key("Right Right space");
  EXPECT_TRUE(AwaitStatus("Stopped")) << Status();

  Key("ctrl+q");
  ASSERT_TRUE(program_.waitForFinished(kStepTimeoutMs)) << "Ctrl+Q did not end the program";
  EXPECT_EQ(program_.exitCode(), 0);
}

// A morning run (started from another folder) on an output left muted.
TEST_F(KeyboardWindow, AMorningRunPausesResumesAndStillClosesAfterItsSong) {
  constexpr int kSongMs = 4000;
  SetSink({true, 20});
  ProgramFolder folder(AUBADE_BINARY, "aubade-keys", kSongMs);
  Start(folder, "/");
  // The run must change the output for "given back" below to mean anything.
  ASSERT_TRUE(AwaitSink({false, 40})) << "the morning song is not heard";
  Key("space");
  ASSERT_TRUE(AwaitStatus("Paused")) << Status();
  EXPECT_TRUE(AwaitCorked(true)) << AubadeStream();
  // Paused past the song's length, the run waits.
  EXPECT_FALSE(program_.waitForFinished(kSongMs + 1000)) << "the run closed while paused";
  Key("space");
  EXPECT_TRUE(AwaitStatus("Playing")) << Status();
  ASSERT_TRUE(program_.waitForFinished(kSongMs + kStepTimeoutMs)) << "the run did not close";
  EXPECT_EQ(program_.exitCode(), 0);
  EXPECT_TRUE(AwaitSink({true, 20})) << "the output is given back";
}

TEST_F(KeyboardWindow, CtrlQEndsAMorningRunAndGivesTheOutputBack) {
  SetSink({true, 20});
  ProgramFolder folder(AUBADE_BINARY, "aubade-keys", 60000);
  Start(folder, "/");
  ASSERT_TRUE(AwaitSink({false, 40})) << "the morning song is not heard";
  Key("ctrl+q");
  ASSERT_TRUE(program_.waitForFinished(kStepTimeoutMs)) << "Ctrl+Q did not end the run";
  EXPECT_EQ(program_.exitCode(), 0);
  EXPECT_TRUE(AwaitSink({true, 20})) << "the output is given back";
}

// The display's keyboard layouts for a test, set back to those it had
// afterwards (the display is shared by the tests that follow).
class KeyboardLayouts {
 public:
  explicit KeyboardLayouts(const std::string& layouts)
      : old_(ShellOutput("setxkbmap -query | sed -n 's/^layout: *//p'")) {
    if (old_.empty() || old_.back() != '\n') old_ = "us";
    ShellOutput("setxkbmap -layout " + layouts);
  }
  ~KeyboardLayouts() { ShellOutput("setxkbmap -layout " + old_); }
  KeyboardLayouts(const KeyboardLayouts&) = delete;
  KeyboardLayouts& operator=(const KeyboardLayouts&) = delete;

 private:
  std::string old_;
};

// With the Russian layout active (Latin beside it, as Russian desktops have
// it) the M, L and S keys type Cyrillic, and still mute, loop and stop, as
// in a desktop player; typed into the title field the letter stays there.
TEST_F(KeyboardWindow, UnderARussianLayoutTheLetterKeysStillAnswer) {
  if (QStandardPaths::findExecutable("setxkbmap").isEmpty()) GTEST_SKIP() << "setxkbmap is missing";
  SetSink({false, 50});
  ProgramFolder folder(AUBADE_BINARY, "aubade-keys", 60000);
  const KeyboardLayouts russian("ru,us");
  Start(folder, folder.Path().string());
  ASSERT_TRUE(AwaitFocus("list", "Play list")) << Walker("focused");

  // The keysyms the Russian group gives the M, L and S keys.
  Key("Cyrillic_softsign");
  EXPECT_TRUE(AwaitSink({true, 50})) << "M did not mute";
  Key("Cyrillic_softsign");
  EXPECT_TRUE(AwaitSink({false, 50})) << "M did not unmute";
  const std::string first = Text("Motto");
  Key("Cyrillic_de");
  EXPECT_TRUE(testmedia::RunEventsUntil([&] { return Text("Motto") != first; }, 5000))
      << "L did not turn the loop: " << first;

  Key("shift+Tab");
  ASSERT_TRUE(AwaitFocus("text", "Title")) << Walker("focused");
  Key("End Cyrillic_softsign");
  EXPECT_TRUE(testmedia::RunEventsUntil(
      [&] { return Text("Title").find("\xD1\x8C\n") != std::string::npos; }, 5000))
      << Text("Title");
  EXPECT_EQ(ReadSink(), (Sink{false, 50})) << "typing into the title field muted";

  Key("Tab Cyrillic_yeru");
  EXPECT_TRUE(AwaitStatus("Stopped")) << "S did not stop: " << Status();
}

}  // namespace

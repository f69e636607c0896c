// The window as a screen reader reads it: python3-pyatspi walks the built
// program's accessible tree on an accessibility bus of the test's own
// (at-spi-bus-launcher on a private session bus) and presses the media player
// control's buttons through AT-SPI's action interface; playerctl, on the same
// bus, hears the player follow.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/AccessibilityBus.h"
#include "support/ProgramFolder.h"
#include "support/ProgramWindow.h"
#include "support/Shell.h"
#include "support/TestMedia.h"

namespace {

constexpr int kSongMs = 30000;
// One accessible object as the walker prints it.
struct Node {
  std::string role;
  std::string name;
  std::string description;
  std::string states;
  bool Has(const std::string& state) const {
    return ("," + states + ",").find("," + state + ",") != std::string::npos;
  }
};

std::vector<Node> ParseDump(const std::string& dump) {
  std::vector<Node> nodes;
  std::istringstream lines(dump);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    std::string field;
    while (std::getline(parts, field, '\t')) fields.push_back(field);
    fields.resize(4);
    nodes.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return nodes;
}

// A name says something when it holds a letter (not "--   ", not blank).
bool Says(const std::string& name) {
  for (char c : name)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

class ScreenReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
    if (const std::string missing = AccessibilityBus::Missing(); !missing.empty())
      GTEST_SKIP() << missing;
    if (ShellOutput("command -v playerctl").empty()) GTEST_SKIP() << "needs playerctl";
    ASSERT_TRUE(access_.Start()) << "the session bus or the accessibility bus did not start";
  }
  void TearDown() override {
    program_.kill();
    program_.waitForFinished(5000);
  }
  // Starts the program from its own folder, with accessibility on.
  void Start(const ProgramFolder& folder) {
    ASSERT_TRUE(StartProgram(program_, folder.Program().string(), folder.Path().string(),
                             access_.ProgramEnvironment()));
  }
  std::string Walker(const std::string& arguments) {
    return access_.Walk(program_.processId(), arguments);
  }
  // The tree once the media player's buttons are in it.
  std::vector<Node> AwaitTree() {
    std::vector<Node> nodes;
    testmedia::RunEventsUntil(
        [&] {
          nodes = ParseDump(Walker("dump"));
          for (const Node& node : nodes)
            if (node.role == "push button" && node.name == "Stop") return true;
          return false;
        },
        20000);
    return nodes;
  }
  const Node* Find(const std::vector<Node>& nodes, const std::string& role,
                   const std::string& name) {
    for (const Node& node : nodes)
      if (node.role == role && node.name == name) return &node;
    return nullptr;
  }
  std::string Status() { return access_.Bus().Run("playerctl -p aubade status 2>&1"); }
  bool AwaitStatus(const std::string& status) {
    return testmedia::RunEventsUntil([&] { return Status() == status + "\n"; }, 10000);
  }

  AccessibilityBus access_;
  QProcess program_;
};

TEST_F(ScreenReaderTest, EveryControlIsNamedAndThePlayerPressesThroughTheActionInterface) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-a11y", kSongMs);
  Start(folder);
  ASSERT_FALSE(AwaitProgramWindow(program_).empty());
  const std::vector<Node> nodes = AwaitTree();
  std::string dump;
  for (const Node& node : nodes)
    dump += node.role + " | " + node.name + " | " + node.description + " | " + node.states + "\n";
  ASSERT_NE(Find(nodes, "push button", "Stop"), nullptr) << dump;

  int buttons = 0;
  for (const Node& node : nodes) {
    if (node.role != "push button") continue;
    ++buttons;
    EXPECT_TRUE(Says(node.name)) << "a push button named \"" << node.name << "\"\n" << dump;
  }
  EXPECT_GE(buttons, 21) << dump;  // the form's 18 and the player's 3

  const std::vector<std::pair<std::string, std::string>> expected = {
      {"frame", "Aubade"},  // the window, as a screen reader announces it
      {"push button", "Play"},
      {"push button", "Pause"},
      {"push button", "Stop"},
      {"push button", "Load media files"},
      {"push button", "Loop the play list"},
      {"push button", "Volume down"},
      {"push button", "Volume up"},
      {"push button", "Mute"},
      {"push button", "Minimise"},
      {"push button", "Exit"},
      {"list", "Play list"},
      {"slider", "Position"},
      {"progress bar", "Volume"},
  };
  for (const auto& [role, name] : expected)
    EXPECT_NE(Find(nodes, role, name), nullptr) << role << " \"" << name << "\"\n" << dump;

  // On Linux Qt reads a combo box's text as its name; the weekday box says
  // what it is for in its description.
  bool weekday_described = false;
  for (const Node& node : nodes)
    weekday_described |=
        node.role == "combo box" && node.description.find("weekday") != std::string::npos;
  EXPECT_TRUE(weekday_described) << dump;

  // Today's file plays with only Play enabled (the state read out is the
  // drawn one), yet a press of Pause pauses it, as the space bar does.
  ASSERT_TRUE(AwaitStatus("Playing")) << Status();
  const Node* play = Find(nodes, "push button", "Play");
  const Node* pause = Find(nodes, "push button", "Pause");
  ASSERT_TRUE(play && pause);
  EXPECT_TRUE(play->Has("enabled")) << play->states;
  EXPECT_FALSE(pause->Has("enabled")) << pause->states;
  EXPECT_FALSE(pause->description.empty());

  // Pressed through AT-SPI's action interface, as a screen reader's user does.
  EXPECT_EQ(Walker("press Pause"), "");
  EXPECT_TRUE(AwaitStatus("Paused")) << Status();
  EXPECT_EQ(Walker("press Play"), "");
  EXPECT_TRUE(AwaitStatus("Playing")) << Status();
  const std::vector<Node> playing = ParseDump(Walker("dump"));
  const Node* play_now = Find(playing, "push button", "Play");
  const Node* pause_now = Find(playing, "push button", "Pause");
  ASSERT_TRUE(play_now && pause_now);
  EXPECT_FALSE(play_now->Has("enabled")) << play_now->states;
  EXPECT_TRUE(pause_now->Has("enabled")) << pause_now->states;
  EXPECT_EQ(Walker("press Stop"), "");
  EXPECT_TRUE(AwaitStatus("Stopped")) << Status();
}

}  // namespace

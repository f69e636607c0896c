// The Setup page's switch of the greeting on return: it is kept in the
// settings file, writes the watcher's own log-on entry beside the player's,
// starts the watcher at once and ends it at once; Cancel Auto turns it off
// with the player's entry; and a morning run notes the day it greeted.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Mainform.h"
#include "platform/autostart/Registry.h"
#include "settings/UserSettings.h"
#include "support/FileBytes.h"
#include "support/ProgramHarness.h"
#include "watch/GreetingDay.h"

namespace {

namespace fs = std::filesystem;
using platform::EntryKind;

// A program by hand with its watcher beside it, on its Setup page.
class ReturnGreetingSetup : public ::testing::Test {
 protected:
  void Start(const std::string& settings = "") {
    if (!settings.empty()) program_.WriteFile("settings.txt", settings);
    program_.AddMedia("default.mp3", 30000);
    program_.Start();
    program_.Click(program_.Form().SpeedButton1);
    program_.Form().TabbedNotebook1->setCurrentIndex(1);
    program_.boxes.clear();
  }
  TCheckBox* Switch() { return program_.Form().CheckBox3; }
  void Turn() { Switch()->click(); }
  std::string Watcher() const { return program_.Folder() + "aubade-watch"; }
  std::string WatcherEntry() const {
    return FileBytes(program_.Folder() + "autostart/aubade-watch.desktop");
  }
  bool KeptOn() const {
    return settingsfile::Read(program_.Folder() + "settings.txt").greet_on_return;
  }

  ProgramHarness program_;
  std::string watcher_file_ = program_.WriteFile("aubade-watch", "");
};

TEST_F(ReturnGreetingSetup, TheSwitchKeepsItsStateAndStartsOrEndsTheWatcherAtOnce) {
  Start();
  EXPECT_FALSE(Switch()->Checked());
  EXPECT_EQ(Switch()->accessibleName().toStdString(),
            "Greet me also when I come back to the computer");

  Turn();
  EXPECT_TRUE(KeptOn());
  EXPECT_EQ(WatcherEntry(), platform::AutostartEntryText(Watcher(), EntryKind::Watcher));
  EXPECT_EQ(program_.watch_starts, std::vector<std::string>{Watcher()});
  EXPECT_EQ(program_.watch_stops, 0);
  EXPECT_FALSE(fs::exists(program_.Folder() + "autostart/autorun.desktop"))
      << "the player's entry is Auto Start's alone";

  Turn();
  EXPECT_FALSE(KeptOn());
  EXPECT_EQ(WatcherEntry(), platform::AutostartEntryText("", EntryKind::Watcher));
  EXPECT_EQ(program_.watch_starts.size(), 1u);
  EXPECT_EQ(program_.watch_stops, 1);
  EXPECT_TRUE(program_.boxes.empty());
}

TEST_F(ReturnGreetingSetup, TheSettingsFileTurnsTheSwitchOnAtStart) {
  Start("greet-on-return=on\n");
  EXPECT_TRUE(Switch()->Checked());
  EXPECT_TRUE(program_.watch_starts.empty()) << "showing the page starts nothing";
}

TEST_F(ReturnGreetingSetup, WithoutTheWatcherBesideTheProgramTheSwitchStaysOff) {
  fs::remove(watcher_file_);
  Start();
  Turn();
  EXPECT_FALSE(Switch()->Checked());
  EXPECT_FALSE(KeptOn());
  EXPECT_TRUE(program_.watch_starts.empty());
  EXPECT_FALSE(fs::exists(program_.Folder() + "autostart/aubade-watch.desktop"));
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_NE(program_.boxes[0].text.find(Watcher()), std::string::npos) << program_.boxes[0].text;
}

// Auto Start renews the watcher's entry where the switch is on; Cancel Auto
// ends the greeting on return with the log-on greeting, and shows it.
TEST_F(ReturnGreetingSetup, AutoStartKeepsItAndCancelAutoEndsIt) {
  Start();
  program_.Click(program_.Form().Button2);
  EXPECT_EQ(WatcherEntry(), "") << "no watcher's entry while the switch is off";
  EXPECT_TRUE(program_.watch_starts.empty());

  Turn();
  program_.Click(program_.Form().Button2);
  EXPECT_EQ(WatcherEntry(), platform::AutostartEntryText(Watcher(), EntryKind::Watcher));
  EXPECT_EQ(program_.watch_starts.size(), 2u);

  program_.boxes.clear();
  program_.Click(program_.Form().Button3);
  EXPECT_FALSE(Switch()->Checked());
  EXPECT_FALSE(KeptOn());
  EXPECT_EQ(WatcherEntry(), platform::AutostartEntryText("", EntryKind::Watcher));
  EXPECT_EQ(FileBytes(program_.Folder() + "autostart/autorun.desktop"),
            platform::AutostartEntryText(""));
  EXPECT_EQ(program_.watch_stops, 1);
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_EQ(program_.boxes[0].text, "Auto run have canceled!");
}

// A log-on run greets the day, which the watcher then leaves alone; a start
// by hand is no greeting.
TEST(MorningGreetingNote, AMorningRunNotesTodayAndAStartByHandDoesNot) {
  for (const bool morning : {true, false}) {
    SCOPED_TRACE(morning ? "morning run" : "by hand");
    ProgramHarness program;
    program.AddMedia("default.mp3", 30000);
    if (morning) program.start_dir = std::string("/");
    const std::string before = GreetingDayOf(std::time(nullptr));
    program.Start();
    const std::string after = GreetingDayOf(std::time(nullptr));
    const std::string noted = ReadGreetingNote(GreetingNotePath(program.Folder() + "data/aubade"));
    if (morning)
      EXPECT_TRUE(noted == before || noted == after) << noted;
    else
      EXPECT_EQ(noted, "");
  }
}

// Each switch of the page shows its whole caption in the room it has.
TEST(SetupPage, EverySwitchShowsItsWholeCaption) {
  ProgramHarness program;
  program.Start();
  TForm1& form = program.Form();
  for (TCheckBox* box : {form.CheckBox1, form.CheckBox2, form.CheckBox3}) {
    EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
    EXPECT_LE(box->sizeHint().height(), box->height()) << box->text().toStdString();
  }
}

// A screen reader's Toggle turns a switch without a click; the turn counts
// as the user's all the same and is kept.
TEST(SetupPage, AScreenReadersToggleTurnsEverySwitch) {
  ProgramHarness program;
  program.WriteFile("aubade-watch", "");
  program.Start();
  TForm1& form = program.Form();
  for (TCheckBox* box : {form.CheckBox1, form.CheckBox2, form.CheckBox3}) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(control && control->actionInterface());
    control->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  }
  const UserSettings kept = settingsfile::Read(program.Folder() + "settings.txt");
  EXPECT_FALSE(kept.heard_when_muted);
  EXPECT_TRUE(kept.fade_in);
  EXPECT_TRUE(kept.greet_on_return);
  EXPECT_EQ(program.watch_starts.size(), 1u);
}

}  // namespace

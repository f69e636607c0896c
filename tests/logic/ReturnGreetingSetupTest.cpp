// The Setup page's switch of the greeting on return: it is kept in the
// settings file, writes the watcher's own log-on entry beside the player's,
// starts the watcher at once and ends it at once; Cancel Auto turns it off
// with the player's entry; and a morning run notes the date whose song it
// played.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <ctime>
#include <filesystem>
#include <functional>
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

// The switch, the settings file, the watcher's entry and the running watcher
// agree after every turn: where the entry or the setting cannot be written,
// the error box says so (in Auto Start's words), the switch goes back, and
// the watcher is neither started nor stopped.
TEST_F(ReturnGreetingSetup, ATurnThatCannotBeKeptChangesNothingAndIsTold) {
  struct Case {
    const char* what;
    bool turning_on;
    std::function<void(ProgramHarness&)> block;
    const char* box;
  };
  const Case cases[] = {
      {"on: the autostart folder cannot be made", true,
       [](ProgramHarness& p) { p.WriteFile("autostart", "not a folder"); },
       "Failed to set data for 'aubade-watch'"},
      {"on: the settings file cannot be written", true,
       [](ProgramHarness& p) { fs::create_directory(p.Folder() + "settings.txt"); },
       "Failed to set data for 'greet-on-return'"},
      {"off: the entry cannot be disabled", false,
       [](ProgramHarness& p) {
         fs::remove(p.Folder() + "autostart/aubade-watch.desktop");
         fs::create_directory(p.Folder() + "autostart/aubade-watch.desktop");
       },
       "Failed to set data for 'aubade-watch'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramHarness program;
    program.WriteFile("aubade-watch", "");
    program.AddMedia("default.mp3", 30000);
    program.Start();
    TCheckBox* turned = program.Form().CheckBox3;
    if (!c.turning_on) turned->click();
    const std::vector<std::string> starts_before = program.watch_starts;
    program.boxes.clear();
    c.block(program);

    turned->click();
    EXPECT_EQ(program.boxes.size(), 1u);
    const Box told = program.boxes.empty() ? Box{} : program.boxes[0];
    EXPECT_EQ(told.text, c.box);
    EXPECT_EQ(told.caption, "Aubade");
    EXPECT_TRUE(told.error_icon);
    EXPECT_EQ(turned->Checked(), !c.turning_on) << "the switch goes back";
    EXPECT_EQ(settingsfile::Read(program.Folder() + "settings.txt").greet_on_return, !c.turning_on);
    const std::string entry = program.Folder() + "autostart/aubade-watch.desktop";
    if (c.turning_on) {
      EXPECT_NE(FileBytes(entry), platform::AutostartEntryText(program.Folder() + "aubade-watch",
                                                               EntryKind::Watcher));
    } else {
      EXPECT_TRUE(fs::is_directory(entry)) << "the entry stays as it was";
    }
    EXPECT_EQ(program.watch_starts, starts_before);
    EXPECT_EQ(program.watch_stops, 0);
  }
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

// The moment of a local date and time.
std::time_t At(int year, int month, int day, int hour) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// A log-on at 01:00 on Tuesday plays Tuesday's song and notes Tuesday, the
// date whose song played; the watcher, started at that log-on too, then
// greets neither a return at 02:00 (the night) nor one at 07:00 (Tuesday's
// song has played): one song that date. A start by hand is no greeting.
TEST(MorningGreetingNote, TheDateWhoseSongPlayedIsGreetedOnce) {
  for (const bool morning : {true, false}) {
    SCOPED_TRACE(morning ? "morning run" : "by hand");
    ProgramHarness program;
    const std::string monday = program.AddMedia("monday.mp3", 30000);
    const std::string tuesday = program.AddMedia("tuesday.mp3", 30000);
    program.WriteFile("list.txt", "x\r" + monday + "\r" + tuesday + "\rx\rx\rx\rx\r");
    program.now = At(2026, 12, 15, 1);  // a Tuesday
    if (morning) program.start_dir = std::string("/");
    program.Start();
    ASSERT_EQ(program.Form().ListBox1->Count(), 1);
    EXPECT_EQ(program.Form().ListBox1->Item(0), tuesday);

    const std::string note = GreetingNotePath(program.Folder() + "data/aubade");
    EXPECT_EQ(ReadGreetingNote(note), morning ? "2026-12-15" : "");
    if (!morning) continue;
    std::time_t now = *program.now;
    ReturnGreeting watcher(note, [&now] { return now; });
    watcher.Begin();
    now = At(2026, 12, 15, 2);
    EXPECT_EQ(watcher.Judge(), ReturnVerdict::Night);
    now = At(2026, 12, 15, 7);
    EXPECT_EQ(watcher.Judge(), ReturnVerdict::GreetedAlready);
    now = At(2026, 12, 16, 7);
    EXPECT_EQ(watcher.Judge(), ReturnVerdict::Morning);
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

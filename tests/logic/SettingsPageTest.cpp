// The Setup page's switches and the settings file, which another window of
// the program (a morning run's, the player's) may change while this one is
// open: a change writes its own key onto what the file holds then, and every
// other line stays as that file has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/UserSettings.h"
#include "support/FileBytes.h"
#include "support/ProgramHarness.h"

namespace {

class SettingsPage : public ::testing::Test {
 protected:
  void Start(const std::string& settings) {
    program_.WriteFile("settings.txt", settings);
    program_.AddMedia("default.mp3", 30000);
    program_.Start();
  }
  // Another window's change: the file as it writes it.
  void ChangedElsewhere(const std::string& settings) {
    program_.WriteFile("settings.txt", settings);
  }
  UserSettings Kept() const { return settingsfile::Read(program_.Folder() + "settings.txt"); }
  std::string Bytes() const { return FileBytes(program_.Folder() + "settings.txt"); }

  ProgramHarness program_;
};

// Each switch of the page, turned after another window changed the file:
// the other window's change stays, and this one's is there beside it.
TEST_F(SettingsPage, AChangeKeepsWhatAnotherWindowChangedSince) {
  Start("heard-when-muted=on\nvolume-floor=40\nfade-in=off\ngreet-on-return=off\n");
  TForm1& form = program_.Form();
  ChangedElsewhere("heard-when-muted=on\nvolume-floor=40\nfade-in=on\ngreet-on-return=on\n");
  form.CheckBox1->click();
  EXPECT_FALSE(Kept().heard_when_muted);
  EXPECT_TRUE(Kept().fade_in);
  EXPECT_TRUE(Kept().greet_on_return);
  EXPECT_TRUE(form.CheckBox2->Checked()) << "the page shows what the file holds";

  ChangedElsewhere(
      "# the other window's\nheard-when-muted=on\nvolume-floor=30\nfade-in=off\n"
      "greet-on-return=on\nsome-later-key=7\n");
  form.SpinEdit1->setValue(55);
  EXPECT_EQ(Bytes(),
            "# the other window's\nheard-when-muted=on\nvolume-floor=55\nfade-in=off\n"
            "greet-on-return=on\nsome-later-key=7\n");

  ChangedElsewhere("volume-floor=20\n");
  form.CheckBox2->click();
  EXPECT_EQ(Kept().volume_floor_percent, 20);
  EXPECT_EQ(Kept().fade_in, form.CheckBox2->Checked());
  EXPECT_TRUE(Kept().heard_when_muted);
}

// A change the file cannot take is not shown as kept: the switch goes back.
TEST_F(SettingsPage, AChangeThatCannotBeWrittenTurnsTheSwitchBack) {
  Start("fade-in=off\n");
  std::filesystem::remove(program_.Folder() + "settings.txt");
  std::filesystem::create_directory(program_.Folder() + "settings.txt");
  program_.Form().CheckBox2->click();
  EXPECT_FALSE(program_.Form().CheckBox2->Checked());
  EXPECT_TRUE(std::filesystem::is_empty(program_.Folder() + "settings.txt"));
}

}  // namespace

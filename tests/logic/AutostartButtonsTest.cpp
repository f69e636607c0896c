// The Setup page's "Auto Start" and "Cancel Auto" buttons: the log-on entry
// they leave in the autostart folder, the confirmation each time, the quiet
// end when the folder cannot be had, and the error box when the entry cannot
// be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/autostart/Registry.h"
#include "support/FileBytes.h"
#include "support/ProgramHarness.h"

namespace {

namespace fs = std::filesystem;

// A started program with the notebook open on its Setup page.
class AutostartButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.Start();
    program_.Click(program_.Form().SpeedButton1);
    program_.Form().TabbedNotebook1->setCurrentIndex(1);
    program_.boxes.clear();
  }

  std::string Folder() const { return program_.Folder() + "autostart"; }
  std::string Entry() const { return Folder() + "/autorun.desktop"; }
  std::string ProgramPath() const { return program_.Folder() + "aubade"; }
  void AutoStart() { program_.Click(program_.Form().Button2); }
  void CancelAuto() { program_.Click(program_.Form().Button3); }
  // Every file name in the autostart folder.
  std::vector<std::string> FolderListing() const {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(Folder()))
      names.push_back(item.path().filename().string());
    return names;
  }

  ProgramHarness program_;
};

TEST_F(AutostartButtons, AutoStartWritesAnEntryForTheProgramAndConfirmsEachTime) {
  ASSERT_FALSE(fs::exists(Folder()));
  AutoStart();
  const std::string entry = FileBytes(Entry());
  EXPECT_EQ(entry, platform::AutostartEntryText(ProgramPath()));
  EXPECT_NE(entry.find("\nExec=\"" + ProgramPath() + "\"\n"), std::string::npos) << entry;
  EXPECT_EQ(entry.find("Hidden=true"), std::string::npos);
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_EQ(program_.boxes[0].text, "Auto run setup successful!");
  EXPECT_EQ(program_.boxes[0].caption, "Setup info");
  EXPECT_FALSE(program_.boxes[0].error_icon);

  AutoStart();
  EXPECT_EQ(FileBytes(Entry()), entry);
  ASSERT_EQ(program_.boxes.size(), 2u);
  EXPECT_EQ(program_.boxes[1].text, "Auto run setup successful!");
  EXPECT_EQ(program_.boxes[1].caption, "Setup info");
  EXPECT_EQ(FolderListing(), std::vector<std::string>{"autorun.desktop"});  // no temporaries left
}

TEST_F(AutostartButtons, CancelAutoLeavesADisabledEntry) {
  AutoStart();
  CancelAuto();
  const std::string entry = FileBytes(Entry());
  EXPECT_EQ(entry, platform::AutostartEntryText(""));
  EXPECT_NE(entry.find("\nHidden=true\n"), std::string::npos) << entry;
  EXPECT_EQ(entry.find(ProgramPath()), std::string::npos) << entry;
  ASSERT_EQ(program_.boxes.size(), 2u);
  EXPECT_EQ(program_.boxes[1].text, "Auto run have canceled!");
  EXPECT_EQ(program_.boxes[1].caption, "Setup info");
  EXPECT_FALSE(program_.boxes[1].error_icon);
}

TEST_F(AutostartButtons, CancelAutoWithoutAnEntryCreatesADisabledOne) {
  ASSERT_FALSE(fs::exists(Entry()));
  CancelAuto();
  EXPECT_EQ(FileBytes(Entry()), platform::AutostartEntryText(""));
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_EQ(program_.boxes[0].text, "Auto run have canceled!");
  EXPECT_EQ(program_.boxes[0].caption, "Setup info");
}

// A regular file where the folder belongs: the folder can be neither made nor
// opened, and both buttons end without a word.
TEST_F(AutostartButtons, AFolderThatCannotBeHadEndsQuietly) {
  program_.WriteFile("autostart", "not a folder");
  for (const bool auto_start : {true, false}) {
    if (auto_start)
      AutoStart();
    else
      CancelAuto();
    EXPECT_TRUE(program_.boxes.empty()) << auto_start;
    EXPECT_TRUE(fs::is_regular_file(Folder())) << auto_start;
    EXPECT_EQ(FileBytes(Folder()), "not a folder") << auto_start;
  }
}

// A folder in the entry's place: the entry cannot be written, the handler
// ends with the application's error box and no confirmation.
TEST_F(AutostartButtons, AnEntryThatCannotBeWrittenShowsTheErrorBox) {
  fs::create_directories(Entry());
  for (const bool auto_start : {true, false}) {
    program_.boxes.clear();
    if (auto_start)
      AutoStart();
    else
      CancelAuto();
    ASSERT_EQ(program_.boxes.size(), 1u) << auto_start;
    // The text ends in "'", below "." in code, so no full stop is added.
    EXPECT_EQ(program_.boxes[0].text, "Failed to set data for 'autorun'") << auto_start;
    EXPECT_EQ(program_.boxes[0].caption, "Aubade") << auto_start;
    EXPECT_TRUE(program_.boxes[0].error_icon) << auto_start;
    EXPECT_TRUE(fs::is_directory(Entry())) << auto_start;
    EXPECT_TRUE(fs::is_empty(Entry())) << auto_start;
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"autorun.desktop"}) << auto_start;
  }
}

// The name "autorun.desktop" is generic: where another program's entry holds
// it, the buttons write and disable the program's own "aubade.desktop" and
// never touch the other one.
TEST_F(AutostartButtons, AnotherProgramsEntryOfTheNameIsLeftAlone) {
  const std::string others =
      "[Desktop Entry]\nType=Application\nName=Backup\nExec=/usr/bin/backup --daily\n";
  fs::create_directories(Folder());
  program_.WriteFile("autostart/autorun.desktop", others);
  const std::string own = Folder() + "/aubade.desktop";
  for (const bool auto_start : {true, false, true}) {
    program_.boxes.clear();
    if (auto_start)
      AutoStart();
    else
      CancelAuto();
    EXPECT_EQ(FileBytes(own), platform::AutostartEntryText(auto_start ? ProgramPath() : ""))
        << auto_start;
    EXPECT_EQ(FileBytes(Entry()), others) << auto_start;
    ASSERT_EQ(program_.boxes.size(), 1u) << auto_start;
    EXPECT_EQ(program_.boxes[0].text,
              auto_start ? "Auto run setup successful!" : "Auto run have canceled!");
  }
  std::vector<std::string> names = FolderListing();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"aubade.desktop", "autorun.desktop"}));
}

}  // namespace

// The play list: loading through the file dialog, clicking an entry, the loop
// toggle.
#include <gtest/gtest.h>

#include "app/Mainform.h"
#include "support/ProgramHarness.h"

namespace {

// Fixture for loading lists through the scripted file dialog. Tests name the media files by their
// index in files_, and read FileCount, NextIndex and Looping directly as the program's own state.
class PlayListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order fixes the indexes used below: files_[0] is a.wav, files_[2] is c.avi and files_[3]
    // is d.mp3.
    for (const char* name : {"a.wav", "b.mid", "c.avi", "d.mp3", "e.ogg"})
      files_.push_back(program_.AddMedia(name, 3000));
    program_.Start();
    program_.boxes.clear();
  }
  void Load(std::vector<std::string> files) {
    // The answer must be queued before the click, because the click opens the dialog that uses it.
    // An empty vector stands for a cancelled dialog.
    program_.picks.push_back(std::move(files));
    program_.Click(program_.Form().SpeedButton15);
  }

  ProgramHarness program_;
  std::vector<std::string> files_;
};

TEST_F(PlayListTest, LoadShowsTheDialogAndPlaysTheFirstFile) {
  TForm1& form = program_.Form();
  form.TabbedNotebook1->show();
  // The files are picked out of name order, so the checks show that the list keeps the order of
  // picking and that c.avi, picked first, is played.
  Load({files_[2], files_[0], files_[1]});
  ASSERT_EQ(program_.dialogs.size(), 1u);
  const auto& dialog = program_.dialogs[0];
  EXPECT_EQ(dialog.title, "Select media files");
  EXPECT_EQ(dialog.filter_index, 1);
  EXPECT_TRUE(dialog.allow_multi_select);
  EXPECT_TRUE(dialog.file_must_exist);
  EXPECT_FALSE(dialog.hide_read_only);
  EXPECT_FALSE(dialog.enable_sizing);
  using Filters = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(dialog.filters, (Filters{{"All files (*.*)", "*.*"},
                                     {"Voice files (*.wav)", "*.wav"},
                                     {"Midi files (*.mid)", "*.mid"},
                                     {"Avi files (*.avi)", "*.avi"}}));
  EXPECT_EQ(form.ListBox1->Count(), 3);
  EXPECT_EQ(form.ListBox1->Item(0), files_[2]);
  EXPECT_EQ(form.ListBox1->ItemIndex(), -1);
  EXPECT_EQ(FileCount, 3);
  // Entry 0 is playing, so the next one is 1, although no entry is selected in the list.
  EXPECT_EQ(NextIndex, 1);
  EXPECT_EQ(form.Edit2->Text(), files_[2]);
  EXPECT_FALSE(form.TabbedNotebook1->isVisible());
  EXPECT_TRUE(form.Timer1->Enabled());
  EXPECT_EQ(program_.media->Current()->Path(), files_[2]);
  EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing);
}

TEST_F(PlayListTest, CancelChangesNothingAndASecondLoadReplacesTheList) {
  TForm1& form = program_.Form();
  Load({files_[0], files_[1]});
  Load({});  // cancelled
  EXPECT_EQ(form.ListBox1->Count(), 2);
  EXPECT_EQ(FileCount, 2);
  EXPECT_EQ(program_.media->Current()->Path(), files_[0]);
  Load({files_[3]});
  EXPECT_EQ(form.ListBox1->Count(), 1);
  EXPECT_EQ(FileCount, 1);
  // One live device means that the one for a.wav was released when d.mp3 replaced it.
  EXPECT_EQ(program_.media->live.size(), 1u);
  EXPECT_EQ(program_.media->Current()->Path(), files_[3]);
}

TEST_F(PlayListTest, UnplayableFirstFileKeepsTheNewListWithNoDevice) {
  TForm1& form = program_.Form();
  Load({files_[0]});
  program_.media->files[files_[1]].open_error = "Could not determine type of stream.";
  // A marker text: it stays because a file that fails to open does not write its name here.
  form.Edit2->SetText("kept");
  Load({files_[1], files_[2]});
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_EQ(program_.boxes[0].text, "Could not determine type of stream.");
  EXPECT_EQ(form.ListBox1->Count(), 2);
  EXPECT_EQ(FileCount, 2);
  EXPECT_EQ(form.Edit2->Text(), "kept");
  // The earlier a.wav is closed too, and c.avi, which has no error set, is not tried in place of
  // the failed file.
  EXPECT_FALSE(form.MediaPlayer1->DeviceOpen());
}

TEST_F(PlayListTest, ClickLoadsTheEntryStoppedIntoThePanel) {
  TForm1& form = program_.Form();
  Load({files_[0], files_[1], files_[2]});
  // Playback is moved on first, so that position 0 after the click shows a return to the start.
  program_.AdvanceMs(1000);
  form.ListBox1->SetItemIndex(0);  // the playing file itself
  form.ListBox1Click(form.ListBox1);
  program_.Settle();
  auto* device = program_.media->Current();
  EXPECT_EQ(device->Path(), files_[0]);
  EXPECT_EQ(device->Mode(), platform::DeviceMode::Stopped);
  EXPECT_EQ(device->PositionMs(), 0);
  EXPECT_EQ(form.MediaPlayer1->Display(), form.Panel1);
  EXPECT_EQ(form.Label1->Caption(), "Stopped");  // the stop's requested notice
  // Clicking entry 0 leaves the index of the next entry as the load set it.
  EXPECT_EQ(NextIndex, 1);
}

TEST_F(PlayListTest, ClickWithoutSelectionOrUnplayableEntry) {
  TForm1& form = program_.Form();
  Load({files_[0], files_[1]});
  form.ListBox1->SetItemIndex(-1);
  program_.boxes.clear();
  platform::Fire(form.ListBox1->OnClick, form.ListBox1);
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_EQ(program_.boxes[0].text, "List index out of bounds (-1)");
  // The failed click stops before touching the player, so a.wav stays loaded.
  EXPECT_EQ(program_.media->Current()->Path(), files_[0]);

  program_.media->files[files_[1]].open_error = "Unsupported format";
  form.ListBox1->SetItemIndex(1);
  platform::Fire(form.ListBox1->OnClick, form.ListBox1);
  // The box adds a full stop to "Unsupported format", whereas the message in the test of the
  // unplayable first file already ends in one and is shown unchanged.
  EXPECT_EQ(program_.boxes.back().text, "Unsupported format.");
  // The name is set before the open is tried, so it names the failed file even though no device is
  // open.
  EXPECT_EQ(form.MediaPlayer1->FileName(), files_[1]);
  EXPECT_FALSE(form.MediaPlayer1->DeviceOpen());
}

// The first click turns looping on and the second turns it off, so Looping has to be false after
// the start. The spaces around the texts are part of what is compared.
TEST_F(PlayListTest, LoopToggleTexts) {
  TForm1& form = program_.Form();
  program_.Click(form.SpeedButton11);
  EXPECT_TRUE(Looping);
  EXPECT_EQ(form.Edit10->Text(), " Looping... ");
  program_.Click(form.SpeedButton11);
  EXPECT_FALSE(Looping);
  EXPECT_EQ(form.Edit10->Text(), " One Off... ");
}

}  // namespace

// The desktop's media controls against the program with scripted devices: each
// command does what the window's own control does, Next and Previous walk the
// play list, and whatever changed the player is summarised once, after the
// event that changed it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <string>
#include <vector>

#include "app/Mainform.h"
#include "support/ProgramHarness.h"

namespace {

using platform::DeviceMode;
using platform::RemoteState;
using platform::RemoteStatus;

class DesktopControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
      files_.push_back(program_.AddMedia(name, 5000));
    program_.Start();
    program_.boxes.clear();
    ASSERT_NE(program_.remote, nullptr);
    Remote().on_changed = [this](const RemoteState&, const RemoteState& now) {
      told_.push_back(now);
    };
    Remote().on_seeked = [this](std::int64_t position_ms) { seeks_.push_back(position_ms); };
  }
  platform::PlayerRemote& Remote() { return *program_.remote; }
  TForm1& Form() { return program_.Form(); }
  void Load(std::vector<std::string> files) {
    program_.picks.push_back(std::move(files));
    program_.Click(Form().SpeedButton15);
    told_.clear();
  }
  DeviceMode Mode() { return program_.media->Current()->Mode(); }
  std::string Playing() { return program_.media->Current()->Path(); }

  ProgramHarness program_;
  std::vector<std::string> files_;
  std::vector<RemoteState> told_;
  std::vector<std::int64_t> seeks_;
};

TEST_F(DesktopControlsTest, PlayPauseAndStopAreThePlayersOwnButtons) {
  Load(files_);
  ASSERT_EQ(Mode(), DeviceMode::Playing);

  // A load plays with only the Play button enabled; the desktop pauses it
  // all the same, as the space bar would.
  ASSERT_FALSE(Form().MediaPlayer1->ButtonEnabled(platform::TMPBtnType::btPause));
  Remote().Play();  // already playing: nothing to do
  program_.Settle();
  EXPECT_EQ(Mode(), DeviceMode::Playing);
  EXPECT_TRUE(told_.empty());
  const std::size_t commands = program_.media->log.size();

  Remote().PlayPause();
  program_.Settle();
  EXPECT_EQ(Mode(), DeviceMode::Paused);
  EXPECT_EQ(Form().Label1->Caption(), "Paused") << "the cut-short play's notice shows it";
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_.back().status, RemoteStatus::Paused);

  Remote().Pause();  // paused already: nothing
  EXPECT_EQ(program_.media->log.size(), commands + 1) << "only the pause reached the device";
  Remote().PlayPause();
  program_.Settle();
  EXPECT_EQ(Mode(), DeviceMode::Playing);
  EXPECT_EQ(told_.back().status, RemoteStatus::Playing);

  Remote().Stop();
  program_.Settle();
  EXPECT_EQ(Mode(), DeviceMode::Stopped);
  EXPECT_EQ(Form().Label1->Caption(), "Stopped");
  EXPECT_EQ(told_.back().status, RemoteStatus::Stopped);
  EXPECT_FALSE(Form().MediaPlayer1->ButtonEnabled(platform::TMPBtnType::btStop));
  const std::size_t stopped = program_.media->log.size();
  Remote().Stop();  // stopped already: no second stop
  EXPECT_EQ(program_.media->log.size(), stopped);

  Remote().Play();
  program_.Settle();
  EXPECT_EQ(Mode(), DeviceMode::Playing);
}

TEST_F(DesktopControlsTest, NextAndPreviousWalkThePlayListAndSayWhenThereIsOne) {
  Load(files_);
  RemoteState state = Remote().State();
  EXPECT_FALSE(state.can_go_previous);
  EXPECT_TRUE(state.can_go_next);

  Remote().Next();
  program_.Settle();
  EXPECT_EQ(Playing(), files_[1]);
  EXPECT_EQ(Mode(), DeviceMode::Playing);
  EXPECT_EQ(Form().ListBox1->ItemIndex(), 1);
  EXPECT_EQ(NextIndex, 2) << "the loop goes on after the entry the desktop chose";
  ASSERT_EQ(told_.size(), 1u) << "one summary for the open and the play";
  EXPECT_EQ(told_.back().file, files_[1]);
  EXPECT_TRUE(told_.back().can_go_previous);

  Remote().Next();
  program_.Settle();
  EXPECT_EQ(Playing(), files_[2]);
  EXPECT_FALSE(Remote().State().can_go_next);
  Remote().Next();  // the last entry: nothing after it
  program_.Settle();
  EXPECT_EQ(Playing(), files_[2]);

  Remote().Previous();
  Remote().Previous();
  program_.Settle();
  EXPECT_EQ(Playing(), files_[0]);
  EXPECT_FALSE(Remote().State().can_go_previous);

  // A click on an entry makes it the one the desktop steps from.
  Form().ListBox1->SetItemIndex(1);
  Form().ListBox1->OnClick(Form().ListBox1);
  program_.Settle();
  Remote().Next();
  program_.Settle();
  EXPECT_EQ(Playing(), files_[2]);
}

TEST_F(DesktopControlsTest, LoopVolumeAndOpenActAsTheWindowsControls) {
  Remote().SetLooping(true);
  program_.Settle();
  EXPECT_TRUE(Looping);
  EXPECT_EQ(Form().Edit10->Text(), " Looping... ");
  ASSERT_FALSE(told_.empty());
  EXPECT_TRUE(told_.back().looping);

  // The window's own loop button is heard too.
  program_.Click(Form().SpeedButton11);
  EXPECT_FALSE(Looping);
  EXPECT_FALSE(told_.back().looping);

  program_.mixer
      ->controls[{platform::MixerComponent::WaveOut, platform::MixerControlType::Volume}] =
      platform::ScriptedControl{100, 30};
  Remote().SetVolumePercent(60);
  program_.Settle();
  EXPECT_EQ(program_.mixer->writes.back(), 60u);
  EXPECT_EQ(Form().ProgressBar1->Position(), 60);
  EXPECT_EQ(told_.back().volume_percent, 60);

  Remote().OpenFile(files_[2]);
  program_.Settle();
  EXPECT_EQ(Form().ListBox1->Count(), 1);
  EXPECT_EQ(Playing(), files_[2]);
  EXPECT_EQ(Mode(), DeviceMode::Playing);
  EXPECT_EQ(Form().Edit2->Text(), files_[2]);
  EXPECT_EQ(told_.back().file, files_[2]);
}

TEST_F(DesktopControlsTest, SeeksLandWhereAskedAndEachIsTold) {
  Load(files_);
  const std::uint64_t track = Remote().State().track;

  EXPECT_FALSE(Remote().SetPosition(track + 1, 1000)) << "a stale track is ignored";
  EXPECT_FALSE(Remote().SetPosition(track, 6000)) << "past the end";
  EXPECT_FALSE(Remote().SetPosition(track, -1));
  program_.Settle();
  EXPECT_TRUE(seeks_.empty());

  EXPECT_TRUE(Remote().SetPosition(track, 2000));
  program_.Settle();
  EXPECT_EQ(Remote().PositionMs(), 2000);
  EXPECT_EQ(Mode(), DeviceMode::Playing) << "as after a move of the seek bar";
  EXPECT_EQ(seeks_, std::vector<std::int64_t>{2000});

  Remote().SeekBy(-5000);  // clamped to the start
  program_.Settle();
  EXPECT_EQ(seeks_.back(), 0);
  Remote().SeekBy(1500);
  program_.Settle();
  EXPECT_EQ(seeks_.back(), 1500);

  // The seek bar's own move is told the same way.
  program_.Tick();
  PositionGuard = false;
  Form().TrackBar1->SetPosition(4000);
  program_.Settle();
  EXPECT_EQ(seeks_.back(), 4000);
}

TEST_F(DesktopControlsTest, TheEndOfATrackAndALengthThatGrowsAreTold) {
  Load({files_[0]});
  program_.AdvanceMs(5000);
  ASSERT_FALSE(told_.empty());
  EXPECT_EQ(told_.back().status, RemoteStatus::Stopped);

  // The file grows by what playing learned: a reading that finds it tells it.
  Load({files_[1]});
  program_.media->Current()->SetLengthMs(7000);
  program_.Tick();
  ASSERT_FALSE(told_.empty());
  EXPECT_EQ(told_.back().length_ms, 7000);
}

// (Quit ends the program's loop; the real program's test sees it exit.)
TEST_F(DesktopControlsTest, RaiseBringsTheWindowBack) {
  Form().show();
  Form().showMinimized();
  program_.Settle();
  ASSERT_TRUE(Form().isMinimized());
  Remote().Raise();
  program_.Settle();
  EXPECT_FALSE(Form().isMinimized());
  EXPECT_TRUE(Form().isVisible());
}

TEST_F(DesktopControlsTest, NothingIsDoneWhileABoxWaitsForTheUser) {
  Load(files_);
  QDialog box(&Form());
  box.setModal(true);
  DeviceMode during = DeviceMode::NotReady;
  // While the box waits for the user, the desktop presses pause.
  QTimer::singleShot(0, &box, [&] {
    Remote().Pause();
    during = Mode();
    box.accept();
  });
  box.exec();
  EXPECT_EQ(during, DeviceMode::Playing);
  Remote().Pause();  // the box has gone
  EXPECT_EQ(Mode(), DeviceMode::Paused);
}

}  // namespace

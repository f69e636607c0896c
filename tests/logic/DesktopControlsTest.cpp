// The desktop's media controls against the program with scripted devices: each
// command does what the window's own control does, Next and Previous walk the
// play list, and whatever changed the player is summarised once, after the
// event that changed it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <algorithm>
#include <functional>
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
    QObject::connect(&Remote(), &platform::PlayerRemote::Changed,
                     [this](const RemoteState&, const RemoteState& now) { told_.push_back(now); });
    QObject::connect(&Remote(), &platform::PlayerRemote::Seeked,
                     [this](std::int64_t position_ms) { seeks_.push_back(position_ms); });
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

// A seek from the desktop keeps the play as it was: a panel's slider moved
// while paused leaves the song paused, and stopped stays stopped.
TEST_F(DesktopControlsTest, ADesktopSeekKeepsThePlayState) {
  struct Case {
    const char* name;
    platform::TMPBtnType before_seek;  // the button pressed after the load
    DeviceMode mode;
  };
  for (const Case& c : {Case{"playing", platform::TMPBtnType::btPlay, DeviceMode::Playing},
                        Case{"paused", platform::TMPBtnType::btPause, DeviceMode::Paused},
                        Case{"stopped", platform::TMPBtnType::btStop, DeviceMode::Stopped}}) {
    Load({files_[0]});
    if (c.before_seek != platform::TMPBtnType::btPlay)
      Form().MediaPlayer1->PressButton(c.before_seek);
    program_.AdvanceMs(1000);
    seeks_.clear();
    Remote().SeekBy(1500);
    program_.Settle();
    EXPECT_EQ(Mode(), c.mode) << c.name;
    EXPECT_EQ(Remote().PositionMs(), c.mode == DeviceMode::Playing ? 2500 : 1500) << c.name;
    EXPECT_TRUE(Remote().SetPosition(Remote().State().track, 4000)) << c.name;
    program_.Settle();
    EXPECT_EQ(Mode(), c.mode) << c.name;
    EXPECT_EQ(Remote().PositionMs(), 4000) << c.name;
    EXPECT_EQ(seeks_.size(), 2u) << c.name;
  }
}

// A seek past the end (playerctl's "position 90+", a panel's "+5 s" in the
// last seconds) or to the end is the end of the track as the tick rules it:
// the next entry in a loop, a stop otherwise, the close of a morning run;
// never the song again from its start. Past the end by SetPosition is nothing.
TEST_F(DesktopControlsTest, ASeekToOrPastTheEndIsTheEndOfTheTrack) {
  struct Case {
    const char* name;
    bool looping;
    bool paused;
    bool to_the_end;  // SetPosition to the length, else a Seek past it
  };
  for (const Case& c :
       {Case{"one-off", false, false, false}, Case{"one-off, paused", false, true, false},
        Case{"loop", true, false, false}, Case{"loop, paused", true, true, false},
        Case{"loop, to the end", true, false, true}}) {
    Load(files_);
    Looping = c.looping;
    program_.AdvanceMs(1000);
    if (c.paused) Remote().Pause();
    program_.media->log.clear();
    if (c.to_the_end) {
      EXPECT_TRUE(Remote().SetPosition(Remote().State().track, 5000)) << c.name;
    } else {
      Remote().SeekBy(60000);
    }
    program_.Tick();
    const auto& log = program_.media->log;
    EXPECT_EQ(std::find(log.begin(), log.end(), "seek 0"), log.end()) << c.name;
    if (c.looping) {
      EXPECT_EQ(Playing(), files_[1]) << c.name;
      EXPECT_EQ(Mode(), DeviceMode::Playing) << c.name;
    } else {
      EXPECT_EQ(Playing(), files_[0]) << c.name;
      EXPECT_EQ(Mode(), DeviceMode::Stopped) << c.name;
      EXPECT_EQ(Remote().PositionMs(), 5000) << c.name;
    }
  }
  Looping = false;

  Load(files_);
  program_.AdvanceMs(1000);
  EXPECT_FALSE(Remote().SetPosition(Remote().State().track, 5001)) << "past the end";
  EXPECT_EQ(Remote().PositionMs(), 1000);
}

TEST(DesktopControlsMorning, ASeekPastTheEndClosesTheMorningRun) {
  ProgramHarness morning;
  const std::string song = morning.AddMedia("song.wav", 60000);
  std::string week;
  for (int day = 0; day < 7; ++day) week += song + "\r\n";
  morning.WriteFile("list.txt", week);
  morning.start_dir = "/usr/share";
  morning.Start();
  morning.AdvanceMs(1000);
  morning.remote->SeekBy(90000);
  morning.Tick();
  EXPECT_TRUE(morning.Form().IsClosed()) << "the morning run closes rather than play again";
}

// A file whose stream states no length: a forward seek lands where asked,
// never on the start, and the desktop is told no length.
TEST_F(DesktopControlsTest, AFileOfNoKnownLengthSeeksWhereAsked) {
  program_.media->files[files_[0]].length_unknown = true;
  Load({files_[0]});
  program_.AdvanceMs(1000);
  EXPECT_EQ(Remote().State().length_ms, 0);
  Remote().SeekBy(2500);
  program_.Settle();
  EXPECT_EQ(Remote().PositionMs(), 3500);
  EXPECT_EQ(Mode(), DeviceMode::Playing);
  EXPECT_TRUE(Remote().SetPosition(Remote().State().track, 4500));
  EXPECT_EQ(Remote().PositionMs(), 4500);
  program_.AdvanceMs(500);  // its end: from now on the length is known
  program_.Tick();
  EXPECT_EQ(Remote().State().length_ms, 5000);
}

// Reading the position, as a panel does every second, is only a reading: the
// tick alone watches for a play that stands still.
TEST_F(DesktopControlsTest, ReadingThePositionNeverGivesUpAPlay) {
  program_.media->files[files_[0]].stalls_at_ms = 1000;
  Load({files_[0]});
  for (int second = 0; second < 15; ++second) {
    program_.AdvanceMs(1000);
    Remote().PositionMs();
    Remote().State();
  }
  const auto& log = program_.media->log;
  EXPECT_EQ(std::find(log.begin(), log.end(), "give up"), log.end());
  EXPECT_EQ(Mode(), DeviceMode::Playing);
}

// The looping list goes on from its last entry to its first, and the desktop
// is told it can.
TEST_F(DesktopControlsTest, NextFromTheLastEntryOfALoopingListIsTheFirst) {
  Load(files_);
  Remote().Next();
  Remote().Next();
  program_.Settle();
  ASSERT_EQ(Playing(), files_[2]);
  EXPECT_FALSE(Remote().State().can_go_next);
  Remote().SetLooping(true);
  program_.Settle();
  EXPECT_TRUE(Remote().State().can_go_next);
  EXPECT_TRUE(told_.back().can_go_next);
  Remote().Next();
  program_.Settle();
  EXPECT_EQ(Playing(), files_[0]);
  EXPECT_EQ(Form().ListBox1->ItemIndex(), 0);
  EXPECT_EQ(NextIndex, 1);
  Looping = false;
}

// The desktop may play, pause and seek a file that can play: not once its
// play has failed, nor after a failed open, and it is told when that changes.
TEST_F(DesktopControlsTest, WhatCanPlayIsAFileThatCanPlay) {
  EXPECT_FALSE(Remote().State().playable) << "nothing open";
  Load({files_[0]});
  EXPECT_TRUE(Remote().State().playable);
  program_.media->Current()->Fail();
  program_.Settle();
  EXPECT_FALSE(Remote().State().playable) << "its play failed";
  ASSERT_FALSE(told_.empty());
  EXPECT_FALSE(told_.back().playable);
  const std::size_t commands = program_.media->log.size();
  Remote().Play();
  Remote().SeekBy(1000);
  EXPECT_EQ(program_.media->log.size(), commands) << "nothing reached the device";

  program_.media->files[files_[1]].open_error = "The file is damaged.";
  Load({files_[1]});
  program_.boxes.clear();
  EXPECT_FALSE(Remote().State().playable) << "its open failed";
  Load({files_[2]});
  EXPECT_TRUE(Remote().State().playable);
}

// A pause the sound server made for a call is undone when the call ends; once
// the user pauses or stops during the call, the pause is the user's own.
TEST_F(DesktopControlsTest, APauseTheUserMakesDuringACallIsKept) {
  using platform::PlayerRemote;
  using platform::PlayRequest;
  using platform::TMediaPlayer;
  using platform::TMPBtnType;
  struct Case {
    const char* name;
    std::function<void(PlayerRemote& remote, TMediaPlayer& window)> during_the_call;
    DeviceMode after_the_call;
  };
  const std::vector<Case> cases = {
      {"nothing", [](PlayerRemote&, TMediaPlayer&) {}, DeviceMode::Playing},
      {"the desktop's Pause", [](PlayerRemote& remote, TMediaPlayer&) { remote.Pause(); },
       DeviceMode::Paused},
      {"the desktop's Stop", [](PlayerRemote& remote, TMediaPlayer&) { remote.Stop(); },
       DeviceMode::Stopped},
      {"the window's Pause, twice",
       [](PlayerRemote&, TMediaPlayer& window) {
         window.ClickButton(TMPBtnType::btPause);
         window.ClickButton(TMPBtnType::btPause);
       },
       DeviceMode::Paused},
      {"a stop, a play and the desktop's Pause",
       [](PlayerRemote& remote, TMediaPlayer&) {
         remote.Stop();
         remote.Play();
         remote.Pause();
       },
       DeviceMode::Paused},
      {"a seek from the desktop", [](PlayerRemote& remote, TMediaPlayer&) { remote.SeekBy(1000); },
       DeviceMode::Playing},
  };
  for (const Case& c : cases) {
    Load({files_[0]});
    Form().MediaPlayer1->ClickButton(TMPBtnType::btPlay);
    program_.media->Current()->Request(PlayRequest::Pause);
    program_.Settle();
    ASSERT_EQ(Mode(), DeviceMode::Paused) << c.name;
    c.during_the_call(Remote(), *Form().MediaPlayer1);
    program_.Settle();
    program_.media->Current()->Request(PlayRequest::Resume);
    program_.Settle();
    EXPECT_EQ(Mode(), c.after_the_call) << c.name;
  }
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

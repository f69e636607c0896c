// Position tracking each second, seeking with the bar, and the end of a
// track: close in start-up mode, next entry when looping, stop otherwise.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mainform.h"
#include "support/ProgramHarness.h"

namespace {

class TrackingTest : public ::testing::Test {
 protected:
  void StartWith(std::int64_t today_ms, std::optional<std::string> cwd = std::nullopt) {
    today_ = program_.AddMedia("today.wav", today_ms);
    program_.WriteFile("list.txt", std::string(7 * 0, ' ') + Week(today_));
    program_.start_dir = cwd;
    program_.Start();
  }
  static std::string Week(const std::string& entry) {
    std::string list;
    for (int i = 0; i < 7; ++i) list += entry + "\r\n";
    return list;
  }
  void Load(const std::vector<std::string>& files) {
    program_.picks.push_back(files);
    program_.Click(program_.Form().SpeedButton15);
  }
  // One second of play, then the tick of that second.
  void Second() {
    program_.AdvanceMs(1000);
    program_.Tick();
  }
  TTrackBar& Bar() { return *program_.Form().TrackBar1; }

  ProgramHarness program_;
  std::string today_;
};

TEST_F(TrackingTest, BarFollowsAPlayingFileFromTheSecondTick) {
  StartWith(10000);
  EXPECT_EQ(Bar().Max(), 10);
  std::vector<std::pair<int, int>> seen;  // (max, position) after each tick
  for (int i = 0; i < 4; ++i) {
    Second();
    seen.push_back({Bar().Max(), Bar().Position()});
  }
  // The first tick only clears the guard; then the bar follows every tick.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                      {10000, 0}, {10000, 2000}, {10000, 3000}, {10000, 4000}}));
  EXPECT_EQ(program_.media->log, (std::vector<std::string>{"open " + today_, "play"}));
}

TEST_F(TrackingTest, StoppedOrPausedFileIsSetEverySecondTick) {
  StartWith(10000);
  Second();
  Second();  // bar at 2000, guard true after its own change
  program_.Form().MediaPlayer1->Stop();
  std::vector<bool> guard;
  for (int i = 0; i < 4; ++i) {
    program_.Tick();
    guard.push_back(PositionGuard);
  }
  // The bar does not move, so its own change never comes to set the guard back.
  EXPECT_EQ(guard, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(Bar().Position(), 2000);
  EXPECT_EQ(program_.media->log.back(), "stop");  // no seek came of the bar's own moves
}

TEST_F(TrackingTest, UserDragSeeksOnEverySecondChangeAndPlays) {
  StartWith(10000);
  Second();
  Second();
  program_.Form().MediaPlayer1->Stop();  // a drag while stopped also starts playback
  program_.media->log.clear();
  PositionGuard = false;
  for (int to : {5000, 5001, 6000, 6001}) Bar().setValue(to);
  EXPECT_EQ(program_.media->log,
            (std::vector<std::string>{"seek 5000", "play", "seek 6000", "play"}));
  EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing);
}

TEST_F(TrackingTest, BarBeforeAnyFileReportsNoDeviceOnItsSecondChange) {
  program_.Start();
  program_.boxes.clear();
  Bar().setValue(3);
  EXPECT_TRUE(program_.boxes.empty());
  Bar().setValue(4);
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_EQ(program_.boxes[0].text, "No MCI device open.");
}

TEST_F(TrackingTest, ShorterFileUnderTheBarSeeksToItsEndAndStartsAgain) {
  StartWith(10000);
  for (int i = 0; i < 9; ++i) Second();  // the bar follows to 9000
  const std::string short_file = program_.AddMedia("short.wav", 4000);
  TForm1& form = program_.Form();
  form.MediaPlayer1->SetFileName(short_file);
  form.MediaPlayer1->Open();
  program_.media->log.clear();
  program_.Tick();  // the maximum shrinks under the bar: seek to the end, auto-rewind, play
  EXPECT_EQ(Bar().Max(), 4000);
  EXPECT_EQ(program_.media->log, (std::vector<std::string>{"seek 4000", "seek 0", "play"}));
  EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing);
}

TEST_F(TrackingTest, LoopingWalksTheListWithTheSelectionFollowing) {
  StartWith(60000);
  const std::vector<std::string> files = {program_.AddMedia("1.wav", 1000),
                                          program_.AddMedia("2.wav", 1000),
                                          program_.AddMedia("3.wav", 1000)};
  Load(files);
  program_.Click(program_.Form().SpeedButton11);
  std::vector<std::pair<std::string, int>> played;  // (file, NextIndex) after each end
  for (int i = 0; i < 5; ++i) {
    Second();
    played.push_back({program_.media->Current()->Path(), NextIndex});
    EXPECT_EQ(program_.Form().ListBox1->Item(program_.Form().ListBox1->ItemIndex()),
              program_.media->Current()->Path());
  }
  EXPECT_EQ(played,
            (std::vector<std::pair<std::string, int>>{
                {files[1], 2}, {files[2], 3}, {files[0], 1}, {files[1], 2}, {files[2], 3}}));
}

TEST_F(TrackingTest, LoopingWithOneEntryPlaysItAgain) {
  StartWith(1000);
  program_.Click(program_.Form().SpeedButton11);
  for (int i = 0; i < 3; ++i) {
    Second();
    EXPECT_EQ(NextIndex, 1);
    EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing);
  }
  EXPECT_EQ(program_.Form().ListBox1->ItemIndex(), 0);
}

TEST_F(TrackingTest, ClickedEntryPlayedToItsEndHandsOnToNextIndex) {
  StartWith(60000);
  std::vector<std::string> files;
  for (const char* name : {"0.wav", "1.wav", "2.wav", "3.wav", "4.wav"})
    files.push_back(program_.AddMedia(name, 1000));
  Load(files);
  program_.Click(program_.Form().SpeedButton11);
  TForm1& form = program_.Form();
  form.ListBox1->SetItemIndex(3);
  form.ListBox1Click(form.ListBox1);
  form.MediaPlayer1->Play();
  Second();
  EXPECT_EQ(program_.media->Current()->Path(), files[1]);
  EXPECT_EQ(NextIndex, 2);
}

TEST_F(TrackingTest, OneOffStopsEachSecondAndTheStatusStaysStopped) {
  StartWith(60000);
  const std::string file = program_.AddMedia("x.wav", 1500);
  Load({file});
  program_.Form().MediaPlayer1->SetNotify(true);
  Second();
  Second();  // at the end now
  program_.media->log.clear();
  Second();
  Second();
  EXPECT_EQ(program_.media->log, (std::vector<std::string>{"stop", "stop"}));
  EXPECT_EQ(program_.Form().Label1->Caption(), "Stopped");
  EXPECT_EQ(Bar().Position(), 1500);
  // Switching to looping: the next tick plays the next entry.
  program_.Click(program_.Form().SpeedButton11);
  Second();
  EXPECT_EQ(program_.media->log.back(), "play");
}

TEST_F(TrackingTest, MediaOfLengthZeroEndsAtTheFirstTick) {
  StartWith(60000);
  Load({program_.AddMedia("empty.wav", 0)});
  program_.media->log.clear();
  program_.Tick();
  EXPECT_EQ(program_.media->log, std::vector<std::string>{"stop"});
}

TEST_F(TrackingTest, StartupModeClosesTheWindowAtTheEnd) {
  struct Case {
    const char* name;
    bool looping;
    bool upper_case_cwd;
  };
  for (const Case& c : {Case{"one-off", false, false}, Case{"looping", true, false},
                        Case{"letter case only", false, true}}) {
    ProgramHarness program;
    const std::string song = program.AddMedia("song.wav", 2000);
    program.WriteFile("list.txt", Week(song));
    std::string cwd = program.Folder().substr(0, program.Folder().size() - 1);
    if (c.upper_case_cwd) cwd[1] = 'T';
    program.start_dir = c.upper_case_cwd ? cwd : "/usr/share";
    program.Start();
    Looping = c.looping;
    for (int i = 0; i < 2; ++i) {
      program.AdvanceMs(1000);
      program.Tick();
    }
    EXPECT_TRUE(program.Form().IsClosed()) << c.name;
  }
}

TEST_F(TrackingTest, OwnFolderStaysOpenAtTheEnd) {
  StartWith(2000);
  for (int i = 0; i < 4; ++i) Second();
  EXPECT_FALSE(program_.Form().IsClosed());
}

// A play that stands still without a word from the engine counts as played
// out after ten seconds: a morning run closes, a loop moves on, a one-off
// play stops. A pause of any length is no stall.
TEST_F(TrackingTest, PlayThatStandsStillEndsAfterTenSeconds) {
  struct Case {
    const char* name;
    bool startup_mode;
    bool looping;
  };
  for (const Case& c : {Case{"morning run", true, false}, Case{"loop", false, true},
                        Case{"one-off", false, false}}) {
    ProgramHarness program;
    const std::string song = program.AddMedia("song.wav", 60000);
    program.media->files[song].stalls_at_ms = 3000;
    const std::string next = program.AddMedia("next.wav", 60000);
    program.WriteFile("list.txt", Week(song));
    if (c.startup_mode) program.start_dir = "/usr/share";
    program.Start();
    if (c.looping) {
      program.picks = {{song, next}};
      program.Click(program.Form().SpeedButton15);  // the load plays the first entry
      Looping = true;
    }
    const auto seconds_until_end = [&] {
      for (int second = 1; second <= 30; ++second) {
        program.AdvanceMs(1000);
        program.Tick();
        if (program.Form().IsClosed() || program.Form().MediaPlayer1->FileName() == next ||
            program.media->log.back() == "stop")
          return second;
      }
      return -1;
    };
    // Three seconds of play; the tick of the third second sees the position
    // stand at 3000 first, and the tick ten seconds after it finds the end:
    // the limit is ten seconds to the tick, neither nine nor eleven.
    EXPECT_EQ(seconds_until_end(), 13) << c.name;
    EXPECT_NE(std::find(program.media->log.begin(), program.media->log.end(), "give up"),
              program.media->log.end())
        << c.name;
  }
}

// A call pauses the morning run through the sound output's request: no stall,
// no end and no close while it lasts; the rest of the song plays afterwards
// and the run closes at its end.
TEST_F(TrackingTest, ACallDelaysTheMorningRunsCloseByItsLength) {
  ProgramHarness program;
  const std::string song = program.AddMedia("song.wav", 5000);
  program.WriteFile("list.txt", Week(song));
  program.start_dir = "/usr/share";
  program.Start();
  const auto second = [&] {
    program.AdvanceMs(1000);
    program.Tick();
  };
  second();
  second();
  program.media->Current()->Request(platform::PlayRequest::Pause);
  program.Settle();
  for (int i = 0; i < 20; ++i) second();
  EXPECT_FALSE(program.Form().IsClosed());
  EXPECT_EQ(program.Form().MediaPlayer1->Position(), 2000);
  program.media->Current()->Request(platform::PlayRequest::Resume);
  program.Settle();
  int seconds_to_close = 0;
  while (!program.Form().IsClosed() && seconds_to_close < 10) {
    second();
    ++seconds_to_close;
  }
  // Three seconds left, and the tick that finds the end.
  EXPECT_GE(seconds_to_close, 3);
  EXPECT_LE(seconds_to_close, 4);
  const auto& log = program.media->log;
  EXPECT_EQ(std::find(log.begin(), log.end(), "give up"), log.end());
}

// A stream that states a length shorter than its audio (an MP3 whose header
// counts too few frames, joined MP3s) plays on to its real end: the position
// waits just short of the length meanwhile, and that is no stall. An engine
// that stands still in that tail is one.
TEST_F(TrackingTest, AudioLongerThanItsStatedLengthPlaysToItsRealEnd) {
  struct Case {
    const char* name;
    std::int64_t stalls_at_ms;
    int closes_at_second;
    bool gives_up;
  };
  for (const Case& c :
       {Case{"plays through", -1, 20, false}, Case{"stands still in the tail", 12000, 22, true}}) {
    ProgramHarness program;
    const std::string song = program.AddMedia("song.mp3", 5000);
    program.media->files[song].audio_ms = 20000;
    program.media->files[song].stalls_at_ms = c.stalls_at_ms;
    program.WriteFile("list.txt", Week(song));
    program.start_dir = "/usr/share";
    program.Start();
    int second = 0;
    while (!program.Form().IsClosed() && second < 40) {
      program.AdvanceMs(1000);
      program.Tick();
      ++second;
    }
    EXPECT_EQ(second, c.closes_at_second) << c.name;
    const auto& log = program.media->log;
    EXPECT_EQ(std::find(log.begin(), log.end(), "give up") != log.end(), c.gives_up) << c.name;
  }
}

TEST_F(TrackingTest, PausedOrStoppedPlayIsNoStall) {
  StartWith(60000);
  auto& player = *program_.Form().MediaPlayer1;
  player.ClickButton(platform::TMPBtnType::btPlay);
  Second();
  player.ClickButton(platform::TMPBtnType::btPause);
  for (int i = 0; i < 15; ++i) Second();
  player.ClickButton(platform::TMPBtnType::btPause);  // resumes
  Second();
  player.ClickButton(platform::TMPBtnType::btStop);
  for (int i = 0; i < 15; ++i) Second();
  const auto& log = program_.media->log;
  EXPECT_EQ(std::find(log.begin(), log.end(), "give up"), log.end());
  EXPECT_EQ(player.Position(), 2000);
}

}  // namespace

// The media player control's rules: which command asks for a notice, the
// one-shot request, notices delivered later, the open-device check,
// auto-rewind, the button states, and the status line the notices keep.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "support/ProgramHarness.h"

namespace {

using platform::TMPBtnType;
using platform::TMPNotifyValue;

class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    song_ = program_.AddMedia("song.wav", 5000);
    other_ = program_.AddMedia("other.wav", 2000);
    program_.Start();  // no list yet: the first start shows its box
    program_.boxes.clear();
    player_ = program_.Form().MediaPlayer1;
    player_->OnNotify = [this](TObject*) { notices_.push_back(player_->NotifyValue()); };
    player_->SetEnabled(true);
  }
  void OpenSong() {
    player_->SetFileName(song_);
    player_->Open();
    program_.Settle();
    notices_.clear();
  }

  ProgramHarness program_;
  std::string song_, other_;
  platform::TMediaPlayer* player_ = nullptr;
  std::vector<TMPNotifyValue> notices_;
};

TEST_F(MediaPlayerTest, NotifyRequestDecidesEachCommandsNotice) {
  // request: none pending, pending true, pending false; the command's default
  // is a notice for Play only.
  struct Case {
    const char* command;
    std::function<void(platform::TMediaPlayer&)> run;
    bool by_default;
  };
  const std::vector<Case> commands = {
      {"Open", [](platform::TMediaPlayer& p) { p.Open(); }, false},
      {"Play", [](platform::TMediaPlayer& p) { p.Play(); }, true},
      {"Stop", [](platform::TMediaPlayer& p) { p.Stop(); }, false},
      {"Seek", [](platform::TMediaPlayer& p) { p.SetPosition(1000); }, false},
  };
  enum class Request { None, True, False };
  for (const auto& c : commands) {
    for (Request request : {Request::None, Request::True, Request::False}) {
      program_.media->log.clear();
      player_->Close();
      player_->SetFileName(song_);
      if (c.command != std::string("Open")) player_->Open();
      program_.Settle();
      notices_.clear();
      if (request != Request::None) player_->SetNotify(request == Request::True);
      c.run(*player_);
      EXPECT_TRUE(notices_.empty()) << c.command << ": a notice came before the loop ran";
      // Play's notice comes when the file ends.
      program_.AdvanceMs(6000);
      const bool expected = request == Request::None ? c.by_default : request == Request::True;
      EXPECT_EQ(notices_.size(), expected ? 1u : 0u)
          << c.command << " request " << static_cast<int>(request);
      // One shot: a second command goes back to its default.
      notices_.clear();
      player_->Stop();
      program_.Settle();
      EXPECT_TRUE(notices_.empty()) << c.command;
    }
  }
}

TEST_F(MediaPlayerTest, StatusReadsLeaveTheRequestPending) {
  OpenSong();
  player_->SetNotify(true);
  (void)player_->Length();
  (void)player_->Position();
  (void)player_->Mode();
  player_->SetTimeFormat(0);
  player_->Stop();
  program_.Settle();
  EXPECT_EQ(notices_, std::vector<TMPNotifyValue>{TMPNotifyValue::nvSuccessful});
}

TEST_F(MediaPlayerTest, CommandsCutANotifiedPlayShort) {
  OpenSong();
  player_->Play();
  player_->Stop();
  program_.Settle();
  EXPECT_EQ(notices_, std::vector<TMPNotifyValue>{TMPNotifyValue::nvAborted});
  notices_.clear();
  player_->Play();
  player_->Play();
  program_.AdvanceMs(6000);
  EXPECT_EQ(notices_, (std::vector<TMPNotifyValue>{TMPNotifyValue::nvSuperseded,
                                                   TMPNotifyValue::nvSuccessful}));
}

TEST_F(MediaPlayerTest, OpenClosesThePlayingDeviceAndItsCloseTakesTheRequest) {
  player_->OnNotify = [this](TObject* sender) { program_.Form().MediaPlayer1Notify(sender); };
  OpenSong();
  player_->Play();
  program_.AdvanceMs(1000);
  player_->SetNotify(true);
  player_->SetFileName(other_);
  player_->Open();
  EXPECT_EQ(program_.media->log.back(), "open " + other_);
  EXPECT_EQ(program_.media->live.size(), 1u);
  program_.Settle();
  // The cut-short play and the notified close; the status line shows the new file.
  EXPECT_EQ(program_.Form().Label1->Caption(), "Stopped");
  EXPECT_EQ(program_.Form().Edit5->Text(), other_);
}

// The request pending at an Open goes to the Close inside it, even when the
// Open then fails: that notice comes with no device open.
TEST_F(MediaPlayerTest, TheCloseInsideAFailedOpenTakesThePendingRequest) {
  OpenSong();
  player_->Play();
  const std::string broken = program_.AddMedia("broken.mp3", 1000);
  program_.media->files[broken].open_error = "Could not determine type of stream.";
  player_->SetNotify(true);
  player_->SetFileName(broken);
  EXPECT_THROW(player_->Open(), platform::EMCIDeviceError);
  program_.Settle();
  EXPECT_EQ(notices_,
            (std::vector<TMPNotifyValue>{TMPNotifyValue::nvAborted, TMPNotifyValue::nvSuccessful}));
}

// The program's notice handler asks for the next notice: after a play has
// ended, the Open of a clicked entry is notified, and the title field shows
// the clicked file without anyone arming a request by hand.
TEST_F(MediaPlayerTest, EachNoticeArmsTheNextCommandsNotice) {
  TForm1& form = program_.Form();
  player_->OnNotify = [&form](TObject* sender) { form.MediaPlayer1Notify(sender); };
  program_.picks = {{song_, other_}};
  program_.Click(form.SpeedButton15);
  program_.AdvanceMs(6000);  // the song's end: Play's own notice
  ASSERT_EQ(form.Edit5->Text(), song_);
  ASSERT_EQ(form.Label1->Caption(), "Stopped");

  form.ListBox1->SetItemIndex(1);
  form.ListBox1Click(form.ListBox1);  // Open, Stop, Notify := true
  program_.Settle();
  EXPECT_EQ(form.Edit5->Text(), other_);

  // The click armed the request again: the next command, a seek, is notified.
  form.Edit5->SetText("");
  player_->SetPosition(500);
  program_.Settle();
  EXPECT_EQ(form.Edit5->Text(), other_);
}

TEST_F(MediaPlayerTest, NoDeviceOpenForEveryOperationThatNeedsOne) {
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"Play", [this] { player_->Play(); }},
      {"Stop", [this] { player_->Stop(); }},
      {"Seek", [this] { player_->SetPosition(0); }},
      {"Length", [this] { (void)player_->Length(); }},
  };
  for (const auto& [name, run] : operations) {
    try {
      run();
      ADD_FAILURE() << name << " ran without a device";
    } catch (const platform::EMCIDeviceError& error) {
      EXPECT_EQ(error.Message(), "No MCI device open") << name;
    }
  }
  EXPECT_TRUE(program_.media->log.empty());
  player_->Close();  // nothing to close is no error
}

TEST_F(MediaPlayerTest, FailedOpenLeavesNoDevice) {
  OpenSong();
  const std::string broken = program_.AddMedia("broken.mp3", 1000);
  program_.media->files[broken].open_error = "Could not determine type of stream.";
  player_->SetFileName(broken);
  EXPECT_THROW(player_->Open(), platform::EMCIDeviceError);
  EXPECT_FALSE(player_->DeviceOpen());
  EXPECT_TRUE(program_.media->live.empty());
  EXPECT_THROW(player_->Play(), platform::EMCIDeviceError);
  EXPECT_FALSE(player_->ButtonEnabled(TMPBtnType::btPlay));
}

TEST_F(MediaPlayerTest, PlayAtTheEndStartsAgainFromTheStart) {
  OpenSong();
  player_->Play();
  program_.AdvanceMs(5000);
  ASSERT_EQ(player_->Position(), player_->Length());
  program_.media->log.clear();
  player_->Play();
  EXPECT_EQ(program_.media->log, (std::vector<std::string>{"seek 0", "play"}));
  player_->Stop();
  player_->SetPosition(2500);
  program_.media->log.clear();
  player_->Play();
  EXPECT_EQ(program_.media->log, std::vector<std::string>{"play"});
  EXPECT_EQ(player_->Position(), 2500);
}

TEST_F(MediaPlayerTest, FileNameAloneChangesNothingThatPlays) {
  OpenSong();
  player_->SetFileName(other_);
  player_->Play();
  EXPECT_EQ(program_.media->Current()->Path(), song_);
}

TEST_F(MediaPlayerTest, ButtonStatesFollowTheTable) {
  auto states = [this] {
    return std::vector<bool>{player_->ButtonEnabled(TMPBtnType::btPlay),
                             player_->ButtonEnabled(TMPBtnType::btPause),
                             player_->ButtonEnabled(TMPBtnType::btStop)};
  };
  using S = std::vector<bool>;
  EXPECT_EQ(states(), S({false, false, false}));
  OpenSong();
  player_->Play();  // the program's own Play leaves the states alone
  EXPECT_EQ(states(), S({true, false, false}));
  player_->ClickButton(TMPBtnType::btPlay);
  EXPECT_EQ(states(), S({false, true, true}));
  player_->ClickButton(TMPBtnType::btPause);
  EXPECT_EQ(player_->Mode(), 5);
  EXPECT_EQ(states(), S({true, true, true}));
  player_->ClickButton(TMPBtnType::btPause);  // resumes
  EXPECT_EQ(player_->Mode(), 2);
  player_->ClickButton(TMPBtnType::btStop);
  EXPECT_EQ(states(), S({true, false, false}));
  player_->ClickButton(TMPBtnType::btStop);  // disabled: nothing happens
  player_->ClickButton(TMPBtnType::btPlay);
  program_.AdvanceMs(6000);  // the end's notice finds the device stopped
  EXPECT_EQ(states(), S({true, false, false}));
  player_->Close();
  EXPECT_EQ(states(), S({false, false, false}));
  player_->SetEnabled(false);
  OpenSong();
  EXPECT_EQ(states(), S({false, false, false}));
}

// The sound output's pause (a call) is followed as a click on Pause: the mode,
// the buttons and the status line; its resume re-arms the play's notice as
// the button's does, and undoes only a pause the sound output made.
TEST_F(MediaPlayerTest, TheSoundOutputsPauseIsAPauseAndItsResumeUndoesOnlyThat) {
  using platform::PlayRequest;
  TForm1& form = program_.Form();
  player_->OnNotify = [&form](TObject* sender) { form.MediaPlayer1Notify(sender); };
  const auto states = [this] {
    return std::vector<bool>{player_->ButtonEnabled(TMPBtnType::btPlay),
                             player_->ButtonEnabled(TMPBtnType::btPause),
                             player_->ButtonEnabled(TMPBtnType::btStop)};
  };
  const auto request = [this](PlayRequest kind) {
    program_.media->Current()->Request(kind);
    program_.Settle();
  };
  OpenSong();
  player_->ClickButton(TMPBtnType::btPlay);
  program_.AdvanceMs(1000);
  request(PlayRequest::Pause);
  EXPECT_EQ(player_->Mode(), 5);
  EXPECT_EQ(states(), std::vector<bool>({true, true, true}));
  EXPECT_EQ(form.Label1->Caption(), "Paused");
  program_.AdvanceMs(15000);  // the call
  request(PlayRequest::Resume);
  EXPECT_EQ(player_->Mode(), 2);
  EXPECT_EQ(player_->Position(), 1000);
  program_.AdvanceMs(4000);  // the rest of the song: its notice is owed again
  EXPECT_EQ(form.Label1->Caption(), "Stopped");

  // Requests that find nothing to pause or nothing of theirs to resume.
  struct Case {
    const char* name;
    std::vector<TMPBtnType> clicks_after_pause_request;  // the user's, during the call
    bool user_paused_first;
  };
  for (const Case& c :
       {Case{"the user's own pause", {}, true},
        Case{
            "the user resumed and paused again", {TMPBtnType::btPause, TMPBtnType::btPause}, false},
        Case{"the user stopped", {TMPBtnType::btStop}, false}}) {
    player_->ClickButton(TMPBtnType::btPlay);
    if (c.user_paused_first) player_->ClickButton(TMPBtnType::btPause);
    const int mode_before = player_->Mode();
    request(PlayRequest::Pause);
    for (TMPBtnType click : c.clicks_after_pause_request) player_->ClickButton(click);
    const int mode_in_call = c.user_paused_first ? mode_before : player_->Mode();
    program_.media->log.clear();
    request(PlayRequest::Resume);
    EXPECT_EQ(player_->Mode(), mode_in_call) << c.name;
    EXPECT_TRUE(program_.media->log.empty()) << c.name;
    player_->ClickButton(TMPBtnType::btStop);
  }
}

// A listener may take others off, or add some, while it is told of a change:
// one taken off is told no more, one added hears from the next change on.
TEST_F(MediaPlayerTest, ListenersMayComeAndGoWhileTheyAreTold) {
  using platform::PlayerChange;
  OpenSong();
  std::vector<std::string> heard;
  std::vector<int> added;
  int later = 0;
  const int first = player_->AddListener([&](PlayerChange) {
    heard.push_back("first");
    if (!added.empty()) return;
    player_->RemoveListener(later);
    // Enough of them that the list must grow while it is being told.
    for (int i = 0; i < 64; ++i)
      added.push_back(player_->AddListener([&](PlayerChange) { heard.push_back("added"); }));
  });
  later = player_->AddListener([&](PlayerChange) { heard.push_back("later"); });
  player_->Stop();  // one change: the mode
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
  heard.clear();
  player_->Stop();
  ASSERT_EQ(heard.size(), 65u);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "added"), 64);
  // A listener that takes itself off while it is told.
  int self = 0;
  self = player_->AddListener([&](PlayerChange) {
    heard.push_back("self");
    player_->RemoveListener(self);
  });
  heard.clear();
  player_->Stop();
  player_->Stop();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "self"), 1);
  player_->RemoveListener(first);
  for (int number : added) player_->RemoveListener(number);
}

TEST_F(MediaPlayerTest, KeyboardRunsTheFocusedButtonWhateverItsState) {
  OpenSong();
  player_->setFocus();
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(player_, &right);
  QCoreApplication::sendEvent(player_, &right);  // on Stop, which is disabled
  program_.media->log.clear();
  QCoreApplication::sendEvent(player_, &space);
  EXPECT_EQ(program_.media->log, std::vector<std::string>{"stop"});
}

TEST_F(MediaPlayerTest, StatusLineAfterNotices) {
  player_->OnNotify = [this](TObject* sender) { program_.Form().MediaPlayer1Notify(sender); };
  OpenSong();
  player_->SetNotify(true);
  player_->Stop();  // a notified stop while stopped
  program_.Settle();
  EXPECT_EQ(program_.Form().Label1->Caption(), "Stopped");
  player_->Play();
  player_->SetNotify(true);
  player_->SetPosition(100);  // cuts the play short; its notice comes while stopped
  player_->Play();
  program_.Settle();
  EXPECT_EQ(program_.Form().Label1->Caption(), "Playing");
  EXPECT_EQ(program_.Form().Edit5->Text(), song_);
  EXPECT_TRUE(program_.Form().Timer1->Enabled());
  program_.AdvanceMs(6000);
  EXPECT_EQ(program_.Form().Label1->Caption(), "Stopped");
  // A notice with no device open: the player reads "Not ready".
  player_->SetNotify(true);
  player_->Close();
  program_.Settle();
  EXPECT_EQ(program_.Form().Label1->Caption(), "Not ready");
}

}  // namespace

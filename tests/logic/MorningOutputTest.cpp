// A morning run's care of the output against the scripted mixer: a muted or
// low output is made heard before the song plays and given back when the run
// ends, unless the user changed it meanwhile; a record left by a run that
// died is answered by the next start; a start by hand never touches the
// output; the settings file and the Setup page's switches; the fade-in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/Mainform.h"
#include "platform/core/Files.h"
#include "platform/core/ProcessIdentity.h"
#include "player/MorningSong.h"
#include "settings/UserSettings.h"
#include "support/LogCapture.h"
#include "support/ProgramHarness.h"
#include "volume/MorningOutput.h"

namespace {

using platform::MixerComponent;
using platform::MixerControlType;
using platform::ScriptedControl;
using platform::ScriptedMixerState;

constexpr std::uint32_t kFullScale = 65536;  // the sound servers' ALSA mixer scale

std::uint32_t Level(int percent) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(percent) * kFullScale / 100);
}

// What the output shows: muted or not, and its level in percent of the scale.
struct Output {
  bool muted;
  std::uint32_t level;
  bool operator==(const Output& other) const {
    return muted == other.muted && level == other.level;
  }
};

std::ostream& operator<<(std::ostream& out, const Output& output) {
  return out << (output.muted ? "muted" : "unmuted") << " at level " << output.level;
}

void SetOutput(ScriptedMixerState& mixer, Output output) {
  mixer.controls[{MixerComponent::WaveOut, MixerControlType::Volume}] =
      ScriptedControl{kFullScale, output.level};
  mixer.controls[{MixerComponent::WaveOut, MixerControlType::Mute}] =
      ScriptedControl{1, output.muted ? 1u : 0u};
}

Output OutputOf(const ScriptedMixerState& mixer) {
  return {mixer.controls.at({MixerComponent::WaveOut, MixerControlType::Mute}).value != 0,
          mixer.controls.at({MixerComponent::WaveOut, MixerControlType::Volume}).value};
}

// A program started as at log-on (from another folder) or by hand, with
// today's song 30 s long, and ended at will.
class MorningOutput : public ::testing::Test {
 protected:
  void Start(Output found, bool morning = true, const std::string& settings = "") {
    SetOutput(*mixer_, found);
    program_->AddMedia("default.mp3", 30000);
    if (!settings.empty()) program_->WriteFile("settings.txt", settings);
    if (morning) program_->start_dir = std::string("/");
    program_->Start();
  }
  // Another program in another folder, for the next case of a table; the
  // last one's services go first, so the new one's stay in force.
  void Fresh() {
    program_.reset();
    program_ = std::make_unique<ProgramHarness>();
    folder_ = program_->Folder();
    mixer_ = program_->mixer;
  }
  // The run ends: the form goes and the unit's finish runs, as at exit.
  void End() { program_->Finish(); }
  // Whether any record of an output is kept beside list.txt.
  bool RecordKept() const { return !platform::FileNamesIn(folder_, "output-record").empty(); }
  std::string RecordPathOf(const std::string& output) const {
    return folder_ + "output-record-" + output + ".txt";
  }
  // The server's news, as the run's timer looks for it: the clock moves on
  // by one look at a time.
  void Follow(std::int64_t ms) {
    for (std::int64_t passed = 0; passed < ms; passed += kSettleLookMs) {
      program_->AdvanceMs(kSettleLookMs);
      program_->Tick();
    }
  }

  std::unique_ptr<ProgramHarness> program_ = std::make_unique<ProgramHarness>();
  std::string folder_ = program_->Folder();
  std::shared_ptr<ScriptedMixerState> mixer_ = program_->mixer;
};

TEST_F(MorningOutput, IsHeardDuringTheSongAndGivenBackAfterIt) {
  struct Case {
    const char* what;
    Output found;
    const char* settings;
    Output during;
  };
  const Case cases[] = {
      {"muted at 20 %", {true, Level(20)}, "", {false, Level(40)}},
      {"muted at 70 %", {true, Level(70)}, "", {false, Level(70)}},
      {"unmuted at 15 %", {false, Level(15)}, "", {false, Level(40)}},
      {"unmuted at 70 %: heard as it is", {false, Level(70)}, "", {false, Level(70)}},
      {"one level below the floor", {false, Level(40) - 1}, "", {false, Level(40)}},
      {"exactly at the floor: heard as it is", {false, Level(40)}, "", {false, Level(40)}},
      {"floor of 60 %", {false, Level(50)}, "volume-floor=60\n", {false, Level(60)}},
      {"floor of 0 %, muted", {true, Level(5)}, "volume-floor=0\n", {false, Level(5)}},
      {"heard switched off", {true, Level(20)}, "heard-when-muted=off\n", {true, Level(20)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Start(c.found, true, c.settings);
    EXPECT_EQ(OutputOf(*mixer_), c.during);
    EXPECT_EQ(RecordKept(), !(c.during == c.found));
    EXPECT_EQ(program_->Form().ProgressBar1->Position(),
              static_cast<int>(c.during.level * 100 / kFullScale));
    End();
    EXPECT_EQ(OutputOf(*mixer_), c.found);
    EXPECT_FALSE(RecordKept());
  }
}

TEST_F(MorningOutput, AChangeOfTheUsersDuringTheSongStays) {
  struct Case {
    const char* what;
    std::function<void(ProgramHarness&)> change;
    Output after;
  };
  const Case cases[] = {
      {"Volume up on the strip",
       [](ProgramHarness& p) { p.Click(p.Form().SpeedButton13); },
       {false, Level(50)}},
      {"the strip's mute",
       [](ProgramHarness& p) { p.Click(p.Form().SpeedButton14); },
       {true, Level(40)}},
      {"the desktop mutes (pactl set-sink-mute)",
       [](ProgramHarness& p) {
         SetOutput(*p.mixer, {true, Level(40)});
       },
       {true, Level(40)}},
      {"the desktop's volume keys",
       [](ProgramHarness& p) {
         SetOutput(*p.mixer, {false, Level(45)});
       },
       {false, Level(45)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Start({true, Level(20)});
    c.change(*program_);
    End();
    EXPECT_EQ(OutputOf(*mixer_), c.after);
    EXPECT_FALSE(RecordKept());
  }
}

TEST_F(MorningOutput, AStartByHandNeverTouchesTheOutput) {
  Start({true, Level(20)}, /*morning=*/false);
  EXPECT_EQ(OutputOf(*mixer_), (Output{true, Level(20)}));
  EXPECT_TRUE(mixer_->writes.empty());
  End();
  EXPECT_TRUE(mixer_->writes.empty());
}

// A record as a morning run left it, on the scripted mixer's output unless
// another is named.
std::string RecordBytes(const std::string& owner, Output found, Output set,
                        const std::string& output = "scripted-output") {
  OutputRecord record;
  record.owners = {owner};
  record.output = output;
  record.found = {found.muted, {found.level}, kFullScale};
  record.set = {set.muted, {set.level}, kFullScale};
  return FormatOutputRecord(record);
}

// The identity of a process that runs all through the test and is not this
// one: the test runner's parent (ctest, or the shell).
std::string AnotherLiveProcess() {
  const std::string self = platform::ThisProcessIdentity();
  const std::string boot = self.substr(0, self.find(':'));
  const std::string pid = std::to_string(getppid());
  std::ifstream stat("/proc/" + pid + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 1));
  std::string field;
  for (int number = 3; number <= 22; ++number) fields >> field;
  return boot + ":" + pid + ":" + field;
}

// The identity of a process of this boot with the same pid but another start time.
std::string WithAnotherStartTime(const std::string& identity) {
  const auto colon = identity.rfind(':');
  return identity.substr(0, colon + 1) +
         std::to_string(std::stoull(identity.substr(colon + 1)) + 1);
}

TEST_F(MorningOutput, ARecordOfARunThatDiedIsAnsweredByTheNextStart) {
  const std::string dead = "another-boot:1:1";
  struct Case {
    const char* what;
    std::string record;
    Output now;
    Output after_start;
    bool record_stays;
  };
  const Case cases[] = {
      {"the output still as the run set it: given back",
       RecordBytes(dead, {true, Level(20)}, {false, Level(40)}),
       {false, Level(40)},
       {true, Level(20)},
       false},
      {"the user changed the level since: left alone",
       RecordBytes(dead, {true, Level(20)}, {false, Level(40)}),
       {false, Level(55)},
       {false, Level(55)},
       false},
      {"the run that wrote it still plays: left to it",
       RecordBytes(platform::ThisProcessIdentity(), {true, Level(20)}, {false, Level(40)}),
       {false, Level(40)},
       {false, Level(40)},
       true},
      {"its output is not there now: the record stays for later",
       RecordBytes(dead, {true, Level(20)}, {false, Level(40)}, "unplugged-headset"),
       {false, Level(40)},
       {false, Level(40)},
       true},
      // Its pid now names another process (this one), started at another moment.
      {"the pid went to another process: given back",
       RecordBytes(WithAnotherStartTime(platform::ThisProcessIdentity()), {true, Level(20)},
                   {false, Level(40)}),
       {false, Level(40)},
       {true, Level(20)},
       false},
      {"a damaged record: dropped, nothing changed",
       "owner=x\nmaximum=banana\n",
       {false, Level(40)},
       {false, Level(40)},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    program_->WriteFile("output-record.txt", c.record);
    Start(c.now, /*morning=*/false);
    EXPECT_EQ(OutputOf(*mixer_), c.after_start);
    EXPECT_EQ(RecordKept(), c.record_stays);
    End();
  }
}

TEST_F(MorningOutput, ARecordTheMixerCannotAnswerYetStaysForLater) {
  program_->WriteFile("output-record.txt",
                      RecordBytes("another-boot:1:1", {true, Level(20)}, {false, Level(40)}));
  mixer_->open_fails = true;  // the sound server is not up yet
  Start({false, Level(40)}, /*morning=*/false);
  EXPECT_TRUE(RecordKept());
}

TEST_F(MorningOutput, TheBalanceIsKeptWhenRaisedAndEveryChannelGivenBack) {
  SetOutput(*mixer_, {true, Level(30)});
  const auto volume = std::make_pair(MixerComponent::WaveOut, MixerControlType::Volume);
  mixer_->controls[volume].channels = {Level(20), Level(30)};  // left 20 %, right 30 %
  program_->AddMedia("default.mp3", 30000);
  program_->start_dir = std::string("/");
  program_->Start();
  // The louder channel at the floor, the other at two thirds of it (26214 × 2/3, rounded).
  EXPECT_EQ(mixer_->controls.at(volume).channels, (std::vector<std::uint32_t>{17476, Level(40)}));
  EXPECT_FALSE(OutputOf(*mixer_).muted);
  End();
  EXPECT_EQ(mixer_->controls.at(volume).channels,
            (std::vector<std::uint32_t>{Level(20), Level(30)}));
  EXPECT_TRUE(OutputOf(*mixer_).muted);
}

TEST_F(MorningOutput, AnotherMorningRunsChangeIsReliedOnAndLeftToTheLastRun) {
  const std::string other = AnotherLiveProcess();
  ASSERT_TRUE(platform::ProcessStillRuns(other));
  program_->WriteFile("output-record.txt",
                      RecordBytes(other, {true, Level(20)}, {false, Level(40)}));
  Start({false, Level(40)});
  EXPECT_TRUE(mixer_->writes.empty()) << "the other run's change stands";
  auto kept = ParseOutputRecord(*platform::ReadWholeFile(RecordPathOf("scripted-output")));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->owners, (std::vector<std::string>{other, platform::ThisProcessIdentity()}));
  EXPECT_FALSE(platform::FileExists(folder_ + "output-record.txt"))
      << "an older run's record moves to its output's own";
  End();
  EXPECT_EQ(OutputOf(*mixer_), (Output{false, Level(40)})) << "the other song still plays";
  kept = ParseOutputRecord(*platform::ReadWholeFile(RecordPathOf("scripted-output")));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->owners, std::vector<std::string>{other});
}

TEST_F(MorningOutput, AChangeWrittenButNotReadBackIsGivenBackAllTheSame) {
  mixer_->read_fails_after_write = true;
  Start({true, Level(20)});
  EXPECT_EQ(OutputOf(*mixer_), (Output{false, Level(40)}));
  EXPECT_TRUE(RecordKept());
  End();
  EXPECT_EQ(OutputOf(*mixer_), (Output{true, Level(20)}));
  EXPECT_FALSE(RecordKept());
}

// A step of the sound server's restore of an output's saved state, the time
// after the run found the output; a mute or levels it leaves alone are empty.
struct RestoreStep {
  std::int64_t at_ms;
  std::optional<bool> muted;
  std::vector<std::uint32_t> levels;
};

void Apply(ScriptedMixerState& mixer, const RestoreStep& step) {
  auto& volume = mixer.controls.at({MixerComponent::WaveOut, MixerControlType::Volume});
  if (!step.levels.empty()) {
    if (!volume.channels.empty()) volume.channels = step.levels;
    volume.value = *std::max_element(step.levels.begin(), step.levels.end());
  }
  if (step.muted)
    mixer.controls.at({MixerComponent::WaveOut, MixerControlType::Mute}).value = *step.muted;
}

std::vector<std::uint32_t> Levels(const ScriptedMixerState& mixer) {
  const auto& volume = mixer.controls.at({MixerComponent::WaveOut, MixerControlType::Volume});
  return volume.channels.empty() ? std::vector<std::uint32_t>{volume.value} : volume.channels;
}

bool Muted(const ScriptedMixerState& mixer) {
  return mixer.controls.at({MixerComponent::WaveOut, MixerControlType::Mute}).value != 0;
}

// The output appears at 100 % unmuted and the server restores the user's
// evening, 20 % muted, in one step or two, a moment after the run found it:
// the song is heard at the floor, and what is given back is what the output
// settled into, never a mix of the restore and the run's own change.
TEST_F(MorningOutput, TheStateTheServerSettlesIntoIsHeardAndGivenBack) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> appears;  // the levels the output appears with, unmuted
    std::vector<RestoreStep> restore;
    std::vector<std::uint32_t> heard;    // the levels while the song plays, unmuted
    std::vector<std::uint32_t> evening;  // the levels given back, muted
  };
  const std::vector<std::uint32_t> full{Level(100)};
  const std::vector<std::uint32_t> twenty{Level(20)};
  const std::vector<std::uint32_t> both_full{Level(100), Level(100)};
  const std::vector<std::uint32_t> balance{Level(20), Level(30)};
  const std::vector<std::uint32_t> balance_heard{17476, Level(40)};
  const Case cases[] = {
      {"mute and level in one step, at once", full, {{0, true, twenty}}, {Level(40)}, twenty},
      {"the mute, then the level 50 ms later",
       full,
       {{0, true, {}}, {50, {}, twenty}},
       {Level(40)},
       twenty},
      {"the level, then the mute 150 ms later",
       full,
       {{0, {}, twenty}, {150, true, {}}},
       {Level(40)},
       twenty},
      {"both 400 ms later", full, {{400, true, twenty}}, {Level(40)}, twenty},
      {"a balance of 20/30: the levels, then the mute",
       both_full,
       {{50, {}, balance}, {150, true, {}}},
       balance_heard,
       balance},
      {"a balance of 20/30: the mute, then the levels",
       both_full,
       {{0, true, {}}, {400, {}, balance}},
       balance_heard,
       balance},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    SetOutput(*mixer_, {false, c.appears.front()});
    if (c.appears.size() > 1)
      mixer_->controls.at({MixerComponent::WaveOut, MixerControlType::Volume}).channels = c.appears;
    program_->AddMedia("default.mp3", 30000);
    program_->start_dir = std::string("/");
    program_->Start();
    std::size_t applied = 0;
    for (std::int64_t passed = 0; passed < 2 * kSettleBoundMs; passed += kSettleLookMs) {
      while (applied < c.restore.size() && c.restore[applied].at_ms <= passed)
        Apply(*mixer_, c.restore[applied++]);
      Follow(kSettleLookMs);
    }
    EXPECT_FALSE(program_->Form().Timer3->Enabled()) << "settled, and no longer followed";
    EXPECT_FALSE(Muted(*mixer_)) << "the song is heard";
    EXPECT_EQ(Levels(*mixer_), c.heard);
    EXPECT_TRUE(RecordKept());
    End();
    EXPECT_TRUE(Muted(*mixer_)) << "given back muted";
    EXPECT_EQ(Levels(*mixer_), c.evening);
    EXPECT_FALSE(RecordKept());
  }
}

// Once the output has settled, a change is the user's; a restore that never
// ends is followed only up to the bound; an output remade under the run is
// followed to what it comes back with.
TEST_F(MorningOutput, AfterTheSettlingAChangeIsTheUsers) {
  struct Case {
    const char* what;
    Output found;
    std::function<void()> during;
    Output after;
  };
  const Case cases[] = {
      {"the user mutes 2 s into the song",
       {true, Level(20)},
       [this] {
         Follow(2000);
         SetOutput(*mixer_, {true, Level(40)});
         Follow(1000);
       },
       {true, Level(40)}},
      {"a restore that never ends: followed up to the bound, heard",
       {false, Level(100)},
       [this] {
         for (std::int64_t passed = 0; passed < 2 * kSettleBoundMs; passed += 100) {
           Apply(*mixer_, {0, std::nullopt, {Level(passed % 200 == 0 ? 20 : 25)}});
           if (passed < kSettleBoundMs - 100) {
             Follow(100);
             EXPECT_EQ(OutputOf(*mixer_), (Output{false, Level(40)}));
           } else {
             Follow(100);
           }
         }
         EXPECT_FALSE(program_->Form().Timer3->Enabled()) << "followed no longer than the bound";
         EXPECT_FALSE(OutputOf(*mixer_).muted);
       },
       {false, Level(25)}},
      {"the output is remade meanwhile and comes back muted at 20 %",
       {false, Level(100)},
       [this] {
         Follow(100);
         mixer_->read_fails = true;
         Follow(300);
         mixer_->read_fails = false;
         SetOutput(*mixer_, {true, Level(20)});
         Follow(3 * kSettleQuietMs);
         EXPECT_EQ(OutputOf(*mixer_), (Output{false, Level(40)}));
       },
       {true, Level(20)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Start(c.found);
    c.during();
    End();
    EXPECT_EQ(OutputOf(*mixer_), c.after);
  }
}

// A record whose runs are all gone is never relied on, and a record is kept
// for its own output: the output the song plays into now is made heard and
// given back as usual, and the record of an output that is not there (a
// headset unplugged) stays for that output, untouched.
TEST_F(MorningOutput, ARecordOfAnotherOutputOrOfRunsThatAreGoneHoldsUpNothing) {
  struct Case {
    const char* what;
    std::string owner;
    std::string output;
  };
  const Case cases[] = {
      {"a headset unplugged, its run gone", "another-boot:1:1", "unplugged-headset"},
      {"a live run's change on another output", AnotherLiveProcess(), "the-other-output"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const std::string record =
        RecordBytes(c.owner, {true, Level(20)}, {false, Level(40)}, c.output);
    const std::string path = "output-record-" + c.output + ".txt";
    program_->WriteFile(path, record);
    SetOutput(*mixer_, {true, Level(20)});
    program_->AddMedia("default.mp3", 30000);
    program_->start_dir = std::string("/");
    program_->Start();
    EXPECT_EQ(OutputOf(*mixer_), (Output{false, Level(40)})) << "the speakers heard";
    EXPECT_EQ(*platform::ReadWholeFile(folder_ + path), record) << "nobody relies on it";
    End();
    EXPECT_EQ(OutputOf(*mixer_), (Output{true, Level(20)})) << "the speakers given back";
    EXPECT_EQ(*platform::ReadWholeFile(folder_ + path), record) << "it waits for its output";
  }
}

// This run made the change; another live run joined it later; this run ends
// first: the output stays as set, and the record keeps only the other run.
TEST_F(MorningOutput, ARunThatJoinedAfterTheChangeKeepsItWhenTheFirstEnds) {
  Start({true, Level(20)});
  ASSERT_EQ(OutputOf(*mixer_), (Output{false, Level(40)}));
  const std::string other = AnotherLiveProcess();
  auto record = ParseOutputRecord(*platform::ReadWholeFile(RecordPathOf("scripted-output")));
  ASSERT_TRUE(record);
  record->owners.push_back(other);
  program_->WriteFile("output-record-scripted-output.txt", FormatOutputRecord(*record));
  End();
  EXPECT_EQ(OutputOf(*mixer_), (Output{false, Level(40)})) << "the other song still plays";
  record = ParseOutputRecord(*platform::ReadWholeFile(RecordPathOf("scripted-output")));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->owners, std::vector<std::string>{other});
}

// Another process holds the user's files folder (a run stuck in its turn):
// the start waits a bounded while, says so on standard error, and goes on
// without the output's care.
TEST_F(MorningOutput, AFolderHeldByAnotherProcessBoundsTheStart) {
  const platform::FolderLock held(folder_);
  ASSERT_TRUE(held.Held());
  LogCapture log;
  const auto began = std::chrono::steady_clock::now();
  Start({true, Level(20)});
  const auto waited = std::chrono::steady_clock::now() - began;
  EXPECT_LT(waited, std::chrono::seconds(10)) << "the start waited for ever";
  EXPECT_EQ(OutputOf(*mixer_), (Output{true, Level(20)})) << "left as it is";
  EXPECT_FALSE(log.Warnings("aubade.mixer").empty());
  EXPECT_FALSE(program_->Form().Timer3->Enabled());
}

TEST_F(MorningOutput, ADamagedSettingsFileMeansTheDefaultsWithOneWarning) {
  LogCapture log;
  Start({true, Level(20)}, true, "heard-when-muted=maybe\nvolume-floor=250\nfade-in=on\n");
  EXPECT_EQ(OutputOf(*mixer_), (Output{false, Level(40)}));
  EXPECT_EQ(log.Warnings("aubade.settings").size(), 1u);
  EXPECT_TRUE(program_->Form().CheckBox1->Checked());
  EXPECT_EQ(program_->Form().SpinEdit1->Value(), 40);
  EXPECT_TRUE(program_->Form().CheckBox2->Checked());  // the line that made sense holds
}

TEST_F(MorningOutput, TheSetupPageShowsAndKeepsTheSettings) {
  Start({false, Level(70)}, /*morning=*/false,
        "# mine\nheard-when-muted=off\nvolume-floor=25\nsome-later-key=7\n");
  TForm1& form = program_->Form();
  EXPECT_FALSE(form.CheckBox1->Checked());
  EXPECT_EQ(form.SpinEdit1->Value(), 25);
  EXPECT_FALSE(form.CheckBox2->Checked());

  form.CheckBox1->click();
  form.CheckBox2->click();
  form.SpinEdit1->setValue(55);
  const UserSettings kept = settingsfile::Read(folder_ + "settings.txt");
  EXPECT_TRUE(kept.heard_when_muted);
  EXPECT_EQ(kept.volume_floor_percent, 55);
  EXPECT_TRUE(kept.fade_in);
  EXPECT_EQ(kept.other_lines, std::vector<std::string>{"some-later-key=7"});
  EXPECT_EQ(form.CheckBox1->accessibleName().toStdString(), "Heard even when muted");
}

TEST_F(MorningOutput, TheFadeInRaisesTheSongsOwnLoudnessWithItsTime) {
  Start({false, Level(70)}, true, "fade-in=on\n");
  platform::ScriptedDevice* device = program_->media->Current();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->StreamVolume(), 0.0);
  program_->AdvanceMs(1000);
  program_->Tick();
  EXPECT_NEAR(device->StreamVolume(), 0.2, 1e-9);
  program_->AdvanceMs(1500);
  program_->Tick();
  EXPECT_NEAR(device->StreamVolume(), 0.5, 1e-9);
  program_->AdvanceMs(3000);
  program_->Tick();
  EXPECT_EQ(device->StreamVolume(), 1.0);
  EXPECT_FALSE(program_->Form().Timer2->Enabled());
  EXPECT_EQ(OutputOf(*mixer_), (Output{false, Level(70)}));  // the system mixer untouched
}

TEST_F(MorningOutput, NoFadeUnlessAskedAndNeverByHand) {
  Start({false, Level(70)}, /*morning=*/false, "fade-in=on\n");
  EXPECT_EQ(program_->media->Current()->StreamVolume(), 1.0);
  EXPECT_FALSE(program_->Form().Timer2->Enabled());
}

}  // namespace

// The volume strip against the scripted mixer: the levels the step buttons
// write, the bar's read-back, the mute toggle, and every failure of the mixer
// routines ending in a result with the mixer closed again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Mainform.h"
#include "support/ProgramHarness.h"
#include "volume/VolumeRoutines.h"

namespace {

using platform::MixerComponent;
using platform::MixerControlType;
using platform::ScriptedControl;
using platform::ScriptedMixerState;

constexpr std::uint32_t kFullScale = 65535;

// The wave-out line with a 0..65535 volume fader at `level` and a mute switch.
void GiveWaveOutLine(ScriptedMixerState& mixer, std::uint32_t level, std::uint32_t muted = 0) {
  mixer.controls[{MixerComponent::WaveOut, MixerControlType::Volume}] =
      ScriptedControl{kFullScale, level};
  mixer.controls[{MixerComponent::WaveOut, MixerControlType::Mute}] = ScriptedControl{1, muted};
}

std::uint32_t WaveOutLevel(const ScriptedMixerState& mixer) {
  return mixer.controls.at({MixerComponent::WaveOut, MixerControlType::Volume}).value;
}

void SetWaveOutLevelElsewhere(ScriptedMixerState& mixer, std::uint32_t level) {
  mixer.controls.at({MixerComponent::WaveOut, MixerControlType::Volume}).value = level;
}

// A started program whose wave-out level is `level` when it starts.
class VolumeStrip : public ::testing::Test {
 protected:
  void StartAt(std::uint32_t level) {
    GiveWaveOutLine(*program_.mixer, level);
    program_.Start();
    program_.boxes.clear();
    program_.mixer->writes.clear();
  }
  void Up() { program_.Click(program_.Form().SpeedButton13); }
  void Down() { program_.Click(program_.Form().SpeedButton12); }
  void Mute() { program_.Click(program_.Form().SpeedButton14); }
  int Bar() { return program_.Form().ProgressBar1->Position(); }
  ScriptedMixerState& Mixer() { return *program_.mixer; }

  ProgramHarness program_;
};

TEST_F(VolumeStrip, EachStepWritesItsLevelAndTheBarShowsTheReadBack) {
  struct Row {
    int percent;
    std::uint32_t level;
    int bar;
  };
  const std::vector<Row> rows = {
      {0, 0, 0},       {10, 6553, 9},   {20, 13107, 20},   {30, 19660, 29},
      {40, 26214, 40}, {50, 32767, 49}, {60, 39321, 60},   {70, 45874, 69},
      {80, 52428, 80}, {90, 58981, 89}, {100, 65535, 100},
  };
  StartAt(0);
  ASSERT_EQ(VolumePercent, 0);
  Down();  // at 0 a step down writes 0 again: the table's first row
  for (const Row& row : rows) {
    if (row.percent > 0) Up();
    EXPECT_EQ(VolumePercent, row.percent);
    ASSERT_FALSE(Mixer().writes.empty()) << row.percent;
    EXPECT_EQ(Mixer().writes.back(), row.level) << row.percent;
    EXPECT_EQ(WaveOutLevel(Mixer()), row.level) << row.percent;
    EXPECT_EQ(Bar(), row.bar) << row.percent;
  }
  EXPECT_EQ(Mixer().writes.size(), rows.size());
  EXPECT_TRUE(program_.boxes.empty());
}

TEST(VolumeSteps, StepsKeepTheRemainderOfAnOddStart) {
  struct Step {
    int percent;
    std::uint32_t level;  // written to the 0..65535 fader
  };
  struct Run {
    const char* name;
    bool up;
    std::vector<Step> steps;
  };
  const std::vector<Run> runs = {
      {"up from 37",
       true,
       {{47, 30801},
        {57, 37354},
        {67, 43908},
        {77, 50461},
        {87, 57015},
        {97, 63568},
        {100, 65535},
        {100, 65535}}},
      {"down from 37", false, {{27, 17694}, {17, 11140}, {7, 4587}, {0, 0}, {0, 0}}},
  };
  for (const Run& run : runs) {
    ProgramHarness program;
    GiveWaveOutLine(*program.mixer, 24248);  // reads back as 37 percent
    program.Start();
    ASSERT_EQ(VolumePercent, 37) << run.name;
    ASSERT_EQ(program.Form().ProgressBar1->Position(), 37) << run.name;
    for (const Step& expected : run.steps) {
      program.Click(run.up ? static_cast<TObject*>(program.Form().SpeedButton13)
                           : static_cast<TObject*>(program.Form().SpeedButton12));
      EXPECT_EQ(VolumePercent, expected.percent) << run.name;
      EXPECT_EQ(program.mixer->writes.back(), expected.level)
          << run.name << " " << expected.percent;
    }
  }
}

// The fader's scale truncates twice: the bar falls one short of these.
TEST_F(VolumeStrip, TheBarFallsShortWhereTheScaleTruncates) {
  StartAt(24248);
  Down();
  Up();
  EXPECT_EQ(VolumePercent, 37);
  EXPECT_EQ(Bar(), 36);
  Up();
  EXPECT_EQ(Bar(), 46);
  for (int i = 0; i < 5; ++i) Up();
  EXPECT_EQ(VolumePercent, 97);
  EXPECT_EQ(Bar(), 96);
}

// After a late sound server the start read no level: the first step goes on
// from what the output shows when it is pressed, and so does every later one.
TEST_F(VolumeStrip, StepsStartFromTheLevelTheOutputShowsNow) {
  GiveWaveOutLine(Mixer(), 45874);  // 70 %
  Mixer().open_fails = true;        // no server yet at the start
  program_.Start();
  ASSERT_EQ(VolumePercent, 0);
  Mixer().open_fails = false;
  Up();
  EXPECT_EQ(WaveOutLevel(Mixer()), 52428u) << "80 %";
  EXPECT_EQ(Bar(), 80);
  Down();
  Down();
  EXPECT_EQ(WaveOutLevel(Mixer()), 39321u) << "60 %";

  SetWaveOutLevelElsewhere(Mixer(), 13107);  // 20 percent, set by the desktop
  Up();
  EXPECT_EQ(WaveOutLevel(Mixer()), 19660u) << "30 %, not 70";
  SetWaveOutLevelElsewhere(Mixer(), 65535);
  Up();  // at the top a step up writes the full level again
  EXPECT_EQ(Mixer().writes.back(), 65535u);
  EXPECT_EQ(VolumePercent, 100);
}

// A step, the keys and the desktop's volume scale every channel together:
// left 20 % and right 30 % keep their ratio.
TEST_F(VolumeStrip, EveryWayOfSettingTheVolumeKeepsTheBalance) {
  struct Way {
    const char* what;
    std::function<void(ProgramHarness&)> set;
    std::uint32_t right;  // the louder channel afterwards
  };
  const Way ways[] = {
      {"Volume up", [](ProgramHarness& p) { p.Click(p.Form().SpeedButton13); }, 26214},
      {"Volume down", [](ProgramHarness& p) { p.Click(p.Form().SpeedButton12); }, 13107},
      {"the desktop's Volume at 60 %", [](ProgramHarness& p) { p.remote->SetVolumePercent(60); },
       39321},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    ProgramHarness program;
    GiveWaveOutLine(*program.mixer, 19660);
    auto& volume = program.mixer->controls.at({MixerComponent::WaveOut, MixerControlType::Volume});
    volume.channels = {13107, 19660};
    program.Start();
    way.set(program);
    ASSERT_EQ(volume.channels.size(), 2u);
    EXPECT_EQ(volume.channels[1], way.right);
    EXPECT_NEAR(static_cast<double>(volume.channels[0]) / volume.channels[1], 13107.0 / 19660.0,
                0.0002);
  }
}

// A step reads the level, writes the next one and reads it back for the bar.
TEST_F(VolumeStrip, EveryStepOpensTheMixerThriceAndEveryMutePressOnce) {
  StartAt(32767);
  const int opened = Mixer().open_count;
  Up();
  EXPECT_EQ(Mixer().open_count, opened + 3);
  Down();
  EXPECT_EQ(Mixer().open_count, opened + 6);
  Mute();
  EXPECT_EQ(Mixer().open_count, opened + 7);
  EXPECT_EQ(Mixer().open_count, Mixer().close_count);
  EXPECT_EQ(Mixer().last_device, 0);
}

TEST_F(VolumeStrip, MuteTogglesStartingWithMutedAndLeavesLevelAndBarAlone) {
  StartAt(32767);
  ASSERT_EQ(Bar(), 49);
  ASSERT_TRUE(MuteNext);
  Mute();
  EXPECT_EQ(Mixer().writes, std::vector<std::uint32_t>{1});
  EXPECT_FALSE(MuteNext);
  Mute();
  Mute();
  EXPECT_EQ(Mixer().writes, (std::vector<std::uint32_t>{1, 0, 1}));
  EXPECT_FALSE(MuteNext);
  EXPECT_EQ(WaveOutLevel(Mixer()), 32767u);
  EXPECT_EQ(Bar(), 49);
  EXPECT_FALSE(program_.Form().SpeedButton14->Down());

  // A step while muted changes the level and leaves the switch muted.
  Up();  // 32767 reads as 50 percent, rounded: 60 percent
  EXPECT_EQ(WaveOutLevel(Mixer()), 39321u);
  EXPECT_EQ(Mixer().controls.at({MixerComponent::WaveOut, MixerControlType::Mute}).value, 1u);
  EXPECT_TRUE(program_.boxes.empty());
}

TEST(VolumeMute, FirstPressWritesMutedEvenWhenTheLineIsMutedAlready) {
  ProgramHarness program;
  GiveWaveOutLine(*program.mixer, 0, /*muted=*/1);
  program.Start();
  program.Click(program.Form().SpeedButton14);
  program.Click(program.Form().SpeedButton14);
  EXPECT_EQ(program.mixer->writes, (std::vector<std::uint32_t>{1, 0}));
  EXPECT_TRUE(MuteNext);
}

TEST(VolumeMute, MuteNextFlipsEvenWhenTheWriteFails) {
  ProgramHarness program;
  GiveWaveOutLine(*program.mixer, 0);
  program.Start();
  program.boxes.clear();
  program.mixer->write_fails = true;
  program.Click(program.Form().SpeedButton14);
  EXPECT_FALSE(MuteNext);
  program.Click(program.Form().SpeedButton14);
  EXPECT_TRUE(MuteNext);
  EXPECT_TRUE(program.mixer->writes.empty());
  EXPECT_EQ(program.mixer->open_count, program.mixer->close_count);
  EXPECT_TRUE(program.boxes.empty());
}

// Each way the mixer can fail, for each routine: the failure result, no
// message, and every opened mixer closed again.
TEST(VolumeRoutines, EveryFailureEndsInItsResultWithTheMixerClosed) {
  struct Row {
    const char* name;
    std::function<void(ScriptedMixerState&)> arrange;
    bool opens;       // the open succeeds
    bool get_fails;   // GetVolume gives 0
    bool set_fails;   // SetVolume gives false
    bool mute_fails;  // SetMute gives false
  };
  const std::vector<Row> rows = {
      {"open fails",
       [](ScriptedMixerState& m) {
         GiveWaveOutLine(m, 32767);
         m.open_fails = true;
       },
       false, true, true, true},
      {"no wave-out line",
       [](ScriptedMixerState& m) {
         m.controls[{MixerComponent::Synthesizer, MixerControlType::Volume}] = {kFullScale, 32767};
         m.controls[{MixerComponent::Speakers, MixerControlType::Mute}] = {1, 0};
       },
       true, true, true, true},
      {"no volume control on the line",
       [](ScriptedMixerState& m) {
         m.controls[{MixerComponent::WaveOut, MixerControlType::Mute}] = {1, 0};
       },
       true, true, true, false},
      {"no mute control on the line",
       [](ScriptedMixerState& m) {
         m.controls[{MixerComponent::WaveOut, MixerControlType::Volume}] = {kFullScale, 32767};
       },
       true, false, false, true},
      {"read fails",
       [](ScriptedMixerState& m) {
         GiveWaveOutLine(m, 32767);
         m.read_fails = true;
       },
       true, true, false, false},
      {"write fails",
       [](ScriptedMixerState& m) {
         GiveWaveOutLine(m, 32767);
         m.write_fails = true;
       },
       true, false, true, true},
  };
  for (const Row& row : rows) {
    ProgramHarness program;  // routes the routines to its scripted mixer
    ScriptedMixerState& mixer = *program.mixer;
    row.arrange(mixer);
    const int expected_opens = row.opens ? 1 : 0;

    EXPECT_EQ(GetVolume(1), row.get_fails ? 0 : 49) << row.name;
    EXPECT_EQ(mixer.open_count, expected_opens) << row.name;
    EXPECT_EQ(mixer.close_count, mixer.open_count) << row.name;

    EXPECT_EQ(SetVolume(1, 60), !row.set_fails) << row.name;
    EXPECT_EQ(mixer.open_count, 2 * expected_opens) << row.name;
    EXPECT_EQ(mixer.close_count, mixer.open_count) << row.name;

    EXPECT_EQ(SetMute(1, true), !row.mute_fails) << row.name;
    EXPECT_EQ(mixer.open_count, 3 * expected_opens) << row.name;
    EXPECT_EQ(mixer.close_count, mixer.open_count) << row.name;
    EXPECT_EQ(mixer.last_device, 0) << row.name;

    std::vector<std::uint32_t> written;
    if (!row.set_fails) written.push_back(39321);
    if (!row.mute_fails) written.push_back(1);
    EXPECT_EQ(mixer.writes, written) << row.name;
    EXPECT_TRUE(program.boxes.empty()) << row.name;
  }
}

TEST(VolumeRoutines, AFaderWithoutAScaleReadsAsZero) {
  ProgramHarness program;
  program.mixer->controls[{MixerComponent::WaveOut, MixerControlType::Volume}] = {0, 5};
  EXPECT_EQ(GetVolume(1), 0);
  EXPECT_TRUE(SetVolume(1, 50));
  EXPECT_EQ(program.mixer->writes, std::vector<std::uint32_t>{0});
  program.Start();
  EXPECT_EQ(VolumePercent, 0);
  EXPECT_EQ(program.Form().ProgressBar1->Position(), 0);
}

TEST(VolumeStartup, UnitStartReadsThePercentAndTheFormsCreationFillsTheBar) {
  ProgramHarness program;
  GiveWaveOutLine(*program.mixer, 32767);
  // Today's song is lost (no list, no default tune): its box comes during the
  // form's creation, before the bar is filled. Move the level there.
  int bar_at_box = -1;
  program.on_box = [&](const Box&) {
    bar_at_box = Form1->ProgressBar1->Position();
    SetWaveOutLevelElsewhere(*program.mixer, 13107);
  };
  program.Start();
  EXPECT_EQ(bar_at_box, 0);
  EXPECT_EQ(VolumePercent, 49);
  EXPECT_EQ(program.Form().ProgressBar1->Position(), 20);
  EXPECT_TRUE(program.mixer->writes.empty());
  EXPECT_EQ(program.mixer->open_count, 2);
  EXPECT_EQ(program.mixer->close_count, 2);
}

TEST(VolumeStartup, WithoutAMixerTheBarStaysAtZeroWhileThePercentSteps) {
  ProgramHarness program;
  program.mixer->open_fails = true;
  program.Start();
  EXPECT_EQ(VolumePercent, 0);
  EXPECT_EQ(program.Form().ProgressBar1->Position(), 0);
  program.Click(program.Form().SpeedButton13);
  EXPECT_EQ(VolumePercent, 10);
  EXPECT_EQ(program.Form().ProgressBar1->Position(), 0);
  program.Click(program.Form().SpeedButton14);
  EXPECT_FALSE(MuteNext);
  EXPECT_EQ(program.mixer->open_count, 0);
  EXPECT_EQ(program.mixer->close_count, 0);
  ASSERT_EQ(program.boxes.size(), 1u);  // only today's lost song
  EXPECT_EQ(program.boxes[0].text, "The song of today is lost!");
}

}  // namespace

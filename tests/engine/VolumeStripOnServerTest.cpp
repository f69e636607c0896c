// The volume strip's buttons on the real mixer: the sound server's level and
// mute follow the clicks, as pactl shows them; a step goes on from the level
// the output shows when it is pressed, and keeps the output's balance.
#include <gtest/gtest.h>

#include <QProcess>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/Mainform.h"
#include "platform/mixer/SystemMixer.h"
#include "support/ProgramHarness.h"
#include "support/SoundServer.h"

namespace {

// What pactl printed about the test command's server, empty when it failed.
std::string PactlText(const QStringList& arguments) {
  return Pactl(arguments).value_or(std::string());
}

// The default sink's level in percent, as pactl rounds it.
int SinkPercent() {
  const std::string text = PactlText({"get-sink-volume", "@DEFAULT_SINK@"});
  const auto slash = text.find('/');
  return slash == std::string::npos ? -1 : std::stoi(text.substr(slash + 1));
}

bool SinkMuted() {
  return PactlText({"get-sink-mute", "@DEFAULT_SINK@"}).find("yes") != std::string::npos;
}

TEST(VolumeStripOnServer, ButtonsStepAndMuteTheServersLevel) {
  if (PactlText({"info"}).empty())
    GTEST_SKIP() << "no PulseAudio server (the test command starts one)";
  const std::string before_volume = PactlText({"get-sink-volume", "@DEFAULT_SINK@"});
  PactlText({"set-sink-volume", "@DEFAULT_SINK@", "50%"});
  PactlText({"set-sink-mute", "@DEFAULT_SINK@", "0"});

  ProgramHarness program;
  platform::services().open_mixer = platform::OpenSystemMixer;
  program.Start();
  TForm1& form = program.Form();
  EXPECT_EQ(VolumePercent, 50);
  EXPECT_EQ(form.ProgressBar1->Position(), 50);

  program.Click(form.SpeedButton13);
  EXPECT_EQ(SinkPercent(), 60);
  EXPECT_EQ(form.ProgressBar1->Position(), 59);  // 65536 steps: the read-back truncates
  program.Click(form.SpeedButton12);
  program.Click(form.SpeedButton12);
  EXPECT_EQ(SinkPercent(), 40);

  program.Click(form.SpeedButton14);
  EXPECT_TRUE(SinkMuted());
  program.Click(form.SpeedButton14);
  EXPECT_FALSE(SinkMuted());

  PactlText({"set-sink-volume", "@DEFAULT_SINK@", "50%"});
  (void)before_volume;
}

// Each channel's raw level, as in "front-left: 13107 /  20% / ...".
std::vector<long> SinkChannels() {
  const std::string text = PactlText({"get-sink-volume", "@DEFAULT_SINK@"});
  std::vector<long> levels;
  for (std::size_t at = text.find(": "); at != std::string::npos; at = text.find(": ", at + 1)) {
    const std::size_t digits = text.find_first_not_of(' ', at + 1);
    if (digits != std::string::npos && std::isdigit(static_cast<unsigned char>(text[digits])))
      levels.push_back(std::stol(text.substr(digits)));
  }
  return levels;
}

// At log-on the start may read no level (the server came later): the first
// step, the keys' and the desktop's volume go on from what the output shows.
TEST(VolumeStripOnServer, AfterALateServerAStepGoesOnFromTheOutputsLevelAndKeepsItsBalance) {
  if (PactlText({"info"}).empty())
    GTEST_SKIP() << "no PulseAudio server (the test command starts one)";
  PactlText({"set-sink-mute", "@DEFAULT_SINK@", "0"});
  ProgramHarness program;
  platform::services().open_mixer = [](int) { return std::unique_ptr<platform::Mixer>(); };
  program.Start();
  ASSERT_EQ(VolumePercent, 0) << "no server at the start";
  platform::services().open_mixer = platform::OpenSystemMixer;
  TForm1& form = program.Form();

  PactlText({"set-sink-volume", "@DEFAULT_SINK@", "70%"});
  program.Click(form.SpeedButton13);
  EXPECT_EQ(SinkPercent(), 80);
  PactlText({"set-sink-volume", "@DEFAULT_SINK@", "70%"});
  program.Click(form.SpeedButton12);
  EXPECT_EQ(SinkPercent(), 60);

  PactlText({"set-sink-volume", "@DEFAULT_SINK@", "20%", "30%"});
  const std::vector<long> evening = SinkChannels();
  ASSERT_EQ(evening.size(), 2u);
  const double ratio = static_cast<double>(evening[0]) / evening[1];
  program.Click(form.SpeedButton13);
  std::vector<long> now = SinkChannels();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_NEAR(now[1], 26214, 1) << "the louder channel a step up, at 40 %";
  EXPECT_NEAR(static_cast<double>(now[0]) / now[1], ratio, 0.001);
  program.remote->SetVolumePercent(60);  // the desktop's Volume
  now = SinkChannels();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_NEAR(now[1], 39321, 1);
  EXPECT_NEAR(static_cast<double>(now[0]) / now[1], ratio, 0.001);
  PactlText({"set-sink-volume", "@DEFAULT_SINK@", "50%"});
}

}  // namespace

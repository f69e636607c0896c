// The volume strip's buttons on the real mixer: the sound server's level and
// mute follow the clicks, as pactl shows them.
#include <gtest/gtest.h>

#include <QProcess>

#include "app/Mainform.h"
#include "platform/mixer/PulseMixer.h"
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

}  // namespace

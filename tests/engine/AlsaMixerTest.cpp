// The ALSA mixer against a running PulseAudio server, seen through the ALSA
// pulse plugin as the `default` device; pactl shows what reached the server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/mixer/AlsaMixer.h"
#include "platform/mixer/SystemMixer.h"
#include "support/SoundServer.h"

namespace {

using platform::MixerComponent;
using platform::MixerControl;
using platform::MixerControlType;
using platform::OpenAlsaMixer;

// The raw level of the default sink's front left channel, as in
// "Volume: front-left: 32768 /  50% / -18.06 dB,   front-right: ...".
std::optional<long> SinkVolume() {
  const auto text = Pactl({"get-sink-volume", "@DEFAULT_SINK@"});
  const std::string label = "front-left:";
  const auto at = text ? text->find(label) : std::string::npos;
  if (at == std::string::npos) return std::nullopt;
  return std::stol(text->substr(at + label.size()));
}

std::optional<bool> SinkMuted() {
  const auto text = Pactl({"get-sink-mute", "@DEFAULT_SINK@"});
  if (!text) return std::nullopt;
  return text->find("yes") != std::string::npos;
}

// The server's clients opened by this process (the pulse plugin connects as one).
int OwnServerClients() {
  const auto text = Pactl({"list", "clients"});
  const std::string mark = "application.process.id = \"" + std::to_string(getpid()) + "\"";
  int count = 0;
  for (auto at = text ? text->find(mark) : std::string::npos; at != std::string::npos;
       at = text->find(mark, at + 1))
    ++count;
  return count;
}

// Each test gets an open mixer on a reachable server, and the sink's level and
// mute are put back afterwards for whoever else plays through it.
class AlsaMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Pactl({"info"}))
      GTEST_SKIP() << "no PulseAudio server reachable (pactl info fails); start one with "
                      "`pulseaudio -D --exit-idle-time=-1 -n --load=module-null-sink "
                      "--load=module-native-protocol-unix`";
    saved_volume_ = SinkVolume();
    saved_mute_ = SinkMuted();
    ASSERT_TRUE(saved_volume_ && saved_mute_) << "pactl cannot read the default sink";
    mixer_ = OpenAlsaMixer(0);
    ASSERT_NE(mixer_, nullptr) << "the `default` ALSA device does not open on the server "
                                  "(is libasound2-plugins installed?)";
  }

  void TearDown() override {
    mixer_.reset();
    if (saved_volume_)
      Pactl({"set-sink-volume", "@DEFAULT_SINK@", QString::number(*saved_volume_)});
    if (saved_mute_) Pactl({"set-sink-mute", "@DEFAULT_SINK@", *saved_mute_ ? "1" : "0"});
  }

  MixerControl Control(MixerComponent component, MixerControlType type) {
    const auto control = mixer_->FindControl(component, type);
    EXPECT_TRUE(control.has_value());
    return control.value_or(MixerControl{});
  }

  std::unique_ptr<platform::Mixer> mixer_;
  std::optional<long> saved_volume_;
  std::optional<bool> saved_mute_;
};

// The server has no PCM element, so the wave line is Master: its full range
// (PulseAudio's 0..65536) and every level written reaches the sink exactly.
TEST_F(AlsaMixerTest, WaveOutVolumeIsMasterAndLevelsReachTheSink) {
  const MixerControl volume = Control(MixerComponent::WaveOut, MixerControlType::Volume);
  EXPECT_EQ(volume.maximum, 65536u);
  for (const std::uint32_t level :
       {0u, 1u, volume.maximum / 4, volume.maximum / 2, volume.maximum}) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(mixer_->Write(volume, level));
    EXPECT_EQ(SinkVolume(), static_cast<long>(level));
    EXPECT_EQ(mixer_->Read(volume), level);
  }
}

// Speakers are Master too: a level set on one line reads back on the other.
TEST_F(AlsaMixerTest, SpeakersShareTheMasterLine) {
  const MixerControl speakers = Control(MixerComponent::Speakers, MixerControlType::Volume);
  const MixerControl wave = Control(MixerComponent::WaveOut, MixerControlType::Volume);
  ASSERT_TRUE(mixer_->Write(speakers, 20000));
  EXPECT_EQ(mixer_->Read(wave), 20000u);
}

// Mute 1 turns the playback switch off (the sink muted), 0 turns sound back on.
TEST_F(AlsaMixerTest, MuteSwitchesTheSink) {
  const MixerControl mute = Control(MixerComponent::WaveOut, MixerControlType::Mute);
  EXPECT_EQ(mute.maximum, 1u);
  for (const std::uint32_t muted : {1u, 0u, 1u}) {
    SCOPED_TRACE(muted);
    ASSERT_TRUE(mixer_->Write(mute, muted));
    EXPECT_EQ(SinkMuted(), muted == 1);
    EXPECT_EQ(mixer_->Read(mute), muted);
  }
}

// The user may turn the volume or mute in the desktop's applet while the mixer
// is open; a read shows the server's present state, not the last one written.
TEST_F(AlsaMixerTest, ReadSeesChangesMadeOutside) {
  const MixerControl volume = Control(MixerComponent::WaveOut, MixerControlType::Volume);
  const MixerControl mute = Control(MixerComponent::WaveOut, MixerControlType::Mute);
  ASSERT_TRUE(mixer_->Write(volume, 40000));
  ASSERT_TRUE(mixer_->Write(mute, 0));
  ASSERT_TRUE(Pactl({"set-sink-volume", "@DEFAULT_SINK@", "12345"}));
  ASSERT_TRUE(Pactl({"set-sink-mute", "@DEFAULT_SINK@", "1"}));
  EXPECT_EQ(mixer_->Read(volume), 12345u);
  EXPECT_EQ(mixer_->Read(mute), 1u);
}

// The server offers only Master (and Capture): no synthesizer or CD line, and
// a control the mixer never handed out is neither read nor written.
TEST_F(AlsaMixerTest, AbsentLinesAndUnknownControls) {
  EXPECT_FALSE(mixer_->FindControl(MixerComponent::Synthesizer, MixerControlType::Volume));
  EXPECT_FALSE(mixer_->FindControl(MixerComponent::CompactDisc, MixerControlType::Mute));
  for (const std::uint32_t id : {0u, 1u, 999u}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(mixer_->Read(MixerControl{id, 1}));
    EXPECT_FALSE(mixer_->Write(MixerControl{id, 1}, 0));
  }
}

// Destroying the mixer closes it: its connection to the server goes away.
TEST_F(AlsaMixerTest, DestroyingTheMixerClosesItsConnection) {
  const int with_mixer = OwnServerClients();
  EXPECT_GE(with_mixer, 1);
  mixer_.reset();
  EXPECT_EQ(OwnServerClients(), with_mixer - 1);
}

// Only device 0 (`default`) is offered; no server is needed to say so.
// A record names the output by the card mixer's name; the system mixer finds
// that output again by it, even while a sound server answers first.
TEST_F(AlsaMixerTest, TheSystemMixerFindsTheCardsOutputByItsName) {
  const std::string card = mixer_->OutputName();
  ASSERT_EQ(card.rfind("alsa:", 0), 0u) << card;
  const auto system = platform::OpenSystemMixer(0);
  ASSERT_NE(system, nullptr);
  ASSERT_TRUE(system->UseOutput(card));
  EXPECT_EQ(system->OutputName(), card);
  EXPECT_TRUE(system->FindControl(MixerComponent::WaveOut, MixerControlType::Volume));
  EXPECT_FALSE(system->UseOutput("alsa:no-such-card"));
  EXPECT_EQ(system->OutputName(), card) << "a failed turn stays where it was";
}

TEST(AlsaMixerDevices, OtherDeviceNumbersDoNotOpen) {
  EXPECT_EQ(OpenAlsaMixer(1), nullptr);
  EXPECT_EQ(OpenAlsaMixer(-1), nullptr);
}

// A sound card would answer for `default` on its own, server or not.
bool HasSoundCard() {
  QFile cards("/proc/asound/cards");
  return cards.open(QIODevice::ReadOnly) && !cards.readAll().contains("no soundcards");
}

// With no server to reach (and no card) the default device does not open. Run
// in a fresh process: ALSA reads its configuration, and so whether the server
// is up, only once per process.
TEST(AlsaMixerDevices, NoSoundServerGivesNoMixer) {
  if (HasSoundCard()) GTEST_SKIP() << "a sound card serves `default` without a server";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("PULSE_SERVER", "unix:/nonexistent/aubade-no-server", 1);
        std::exit(OpenAlsaMixer(0) ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

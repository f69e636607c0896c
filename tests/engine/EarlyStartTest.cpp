// The sound work begun early at start-up hands over what the program later
// asks for: the mixer reads the levels of the moment, and files open as before.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/media/GstInit.h"
#include "platform/media/GstSinks.h"
#include "platform/media/PlaybinDevice.h"
#include "platform/mixer/AlsaMixer.h"
#include "support/ProgramHarness.h"
#include "support/TestMedia.h"

namespace {

using platform::MixerComponent;
using platform::MixerControlType;

std::optional<std::uint32_t> WaveLevel(platform::Mixer& mixer) {
  const auto control = mixer.FindControl(MixerComponent::WaveOut, MixerControlType::Volume);
  return control ? mixer.Read(*control) : std::nullopt;
}

TEST(EarlyStart, EarlyMixerReadsTheLevelsOfTheMoment) {
  platform::OpenAlsaMixerEarly();
  auto fresh = platform::OpenAlsaMixer(0);  // takes the early one
  if (!fresh) GTEST_SKIP() << "no mixer to open (the test command starts a sound server)";
  const auto control = fresh->FindControl(MixerComponent::WaveOut, MixerControlType::Volume);
  ASSERT_TRUE(control);
  ASSERT_TRUE(fresh->Write(*control, control->maximum / 4));
  auto second = platform::OpenAlsaMixer(0);  // the second one opened ahead
  ASSERT_TRUE(second);
  auto other = platform::OpenAlsaMixer(0);  // opened the ordinary way
  ASSERT_TRUE(other);
  EXPECT_EQ(WaveLevel(*other), control->maximum / 4);
  ASSERT_TRUE(other->Write(*control, control->maximum / 2));
  EXPECT_EQ(WaveLevel(*fresh), control->maximum / 2);
  platform::DropEarlyAlsaMixer();
}

TEST(EarlyStart, FilesOpenAsBeforeAfterAnEarlyStart) {
  platform::StartGstEarly();
  platform::EnsureGstInit();
  ProgramHarness folder;
  const std::string song = folder.Folder() + "song.wav";
  testmedia::WriteWav(song, 700);
  auto device = platform::NewPlaybinDevice();
  device->Open(song, {});
  EXPECT_EQ(device->LengthMs(), 700);
  EXPECT_EQ(device->PositionMs(), 0);
  EXPECT_TRUE(device->Play());
}

GstState StateOf(const platform::GstElementRef& element) {
  GstState state = GST_STATE_VOID_PENDING;
  gst_element_get_state(element.get(), &state, nullptr, 0);
  return state;
}

// The look for the output leaves the sound server's sink connected, and the
// next open plays into that very element; the one after gets a fresh sink.
TEST(EarlyStart, TheNextSinkIsTheOneTheLookLeftConnected) {
  platform::EnsureGstInit();
  platform::RefindAudioSink();
  if (std::strcmp(platform::ChooseAudioSink(), "pulsesink") != 0)
    GTEST_SKIP() << "no sound server (the test command starts one)";
  const platform::GstElementRef connected = platform::NewAudioSink();
  ASSERT_TRUE(connected);
  EXPECT_EQ(StateOf(connected), GST_STATE_READY);
  const platform::GstElementRef fresh = platform::NewAudioSink();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(StateOf(fresh), GST_STATE_NULL);
  gst_element_set_state(connected.get(), GST_STATE_NULL);
}

}  // namespace

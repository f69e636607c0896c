// The sound work begun early at start-up hands over what the program later
// asks for: the mixer reads the levels of the moment, and files open as
// before, into the sink the look for the output left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/media/GstInit.h"
#include "platform/media/GstSinks.h"
#include "platform/media/PlaybinDevice.h"
#include "platform/mixer/SystemMixer.h"
#include "support/ProgramHarness.h"
#include "support/SoundServer.h"
#include "support/TestMedia.h"

namespace {

using platform::MixerComponent;
using platform::MixerControlType;

// The mixer opened ahead reads what the output shows when it is used, not
// when it was opened.
TEST(EarlyStart, EarlyMixerReadsTheLevelsOfTheMoment) {
  if (!Pactl({"info"})) GTEST_SKIP() << "no sound server (the test command starts one)";
  const auto own_connections = [] {
    const std::string pid = "application.process.id = \"" + std::to_string(::getpid()) + "\"";
    const std::string clients = Pactl({"list", "clients"}).value_or(std::string());
    int count = 0;
    for (auto at = clients.find(pid); at != std::string::npos; at = clients.find(pid, at + 1))
      ++count;
    return count;
  };
  const int before = own_connections();
  platform::OpenSystemMixerEarly();
  // Opened once the server lists its connection; the level changes after.
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return own_connections() > before; }, 10000))
      << "the early mixer never connected";
  Pactl({"set-sink-volume", "@DEFAULT_SINK@", "16384"});
  auto early = platform::OpenSystemMixer(0);  // takes the one opened ahead
  ASSERT_TRUE(early);
  const auto volume = early->FindControl(MixerComponent::WaveOut, MixerControlType::Volume);
  ASSERT_TRUE(volume);
  EXPECT_EQ(early->Read(*volume), 16384u);
  platform::DropEarlySystemMixer();
  Pactl({"set-sink-volume", "@DEFAULT_SINK@", "50%"});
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

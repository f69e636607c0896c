// A call during a song, on the real media engine and the real sound server:
// the server's role policy asks the music to pause while a stream with the
// phone role plays, and the player pauses, shows it, and goes on from where it
// stopped once the call is over. The stream names itself as players do.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStandardPaths>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Mainform.h"
#include "platform/media/GstInit.h"
#include "platform/media/GstSinks.h"
#include "platform/media/PlaybinDevice.h"
#include "support/ProgramHarness.h"
#include "support/SoundServer.h"
#include "support/TestMedia.h"

namespace {

constexpr int kSongMs = 5000;
constexpr int kCallMs = 3000;
constexpr int kCallAtMs = 1500;
constexpr int kStepTimeoutMs = 10000;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SoundServerCall, PausesTheSongForTheCallAndGoesOnWhereItStopped) {
  for (const char* tool : {"pactl", "paplay", "parec"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  platform::EnsureGstInit();
  if (std::strcmp(platform::ChooseAudioSink(), "pulsesink") != 0)
    GTEST_SKIP() << "no sound server (the test command starts one)";
  const RoleCork policy;
  if (!policy.Loaded()) GTEST_SKIP() << "the sound server has no module-role-cork";

  ProgramHarness program;
  platform::services().new_media_device = platform::NewPlaybinDevice;
  program.UseRealTimers();
  const std::string song = program.Folder() + "song.wav";
  testmedia::WriteWav(song, kSongMs);
  std::string week;
  for (int day = 0; day < 7; ++day) week += song + "\r\n";
  program.WriteFile("list.txt", week);
  SinkRecording recording(program.Folder() + "sink.raw");
  ASSERT_TRUE(recording.Start());
  program.Start();  // from its own folder: an ordinary player, playing today's song
  TForm1& form = program.Form();
  platform::TMediaPlayer& player = *form.MediaPlayer1;
  ASSERT_TRUE(
      testmedia::RunEventsUntil([&] { return player.Position() >= kCallAtMs; }, kStepTimeoutMs));

  PhoneCall call(program.Folder() + "call.wav", kCallMs);
  ASSERT_TRUE(call.Start());
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return player.Mode() == 5; }, kStepTimeoutMs))
      << "the song did not pause for the call";
  const std::int64_t paused_at = player.Position();
  EXPECT_TRUE(
      testmedia::RunEventsUntil([&] { return form.Label1->Caption() == "Paused"; }, kStepTimeoutMs))
      << form.Label1->Caption();
  EXPECT_TRUE(player.ButtonEnabled(platform::TMPBtnType::btPlay));
  const std::string stream = AubadeStream();
  EXPECT_TRUE(Has(stream, "Corked: yes")) << stream;
  for (const char* property : {"media.role = \"music\"", "application.name = \"Aubade\"",
                               "application.id = \"aubade\"", "application.icon_name = \"aubade\""})
    EXPECT_TRUE(Has(stream, property)) << property << " in\n" << stream;

  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return call.Ended(); }, kCallMs + kStepTimeoutMs));
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return player.Mode() == 2; }, kStepTimeoutMs))
      << "the song did not go on after the call";
  EXPECT_NEAR(static_cast<double>(player.Position()), static_cast<double>(paused_at), 300.0)
      << "the song went on from elsewhere";
  EXPECT_FALSE(Has(AubadeStream(), "Corked: yes"));
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return player.Position() == player.Length(); },
                                        kSongMs + kStepTimeoutMs));
  const SoundSpan sound = MeasureSound(recording.Stop());

  // The whole song was heard, none of it lost to the call, and the call's
  // silence lies within it.
  EXPECT_GE(sound.sounding_ms, kSongMs - 300) << "heard " << sound.sounding_ms << " ms";
  EXPECT_GE(sound.last_end_ms - sound.first_ms, kSongMs + kCallMs - 500)
      << "from " << sound.first_ms << " to " << sound.last_end_ms << " ms";
}

}  // namespace

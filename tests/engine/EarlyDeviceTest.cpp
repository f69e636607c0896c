// Today's song opened ahead on the real media engine: handed over playing for
// the same file only, never played ahead when it has video, and an end
// reached before the hand-over ends the form's play once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/media/EarlyDevice.h"
#include "platform/media/PlaybinDevice.h"
#include "schedule/SongAhead.h"
#include "support/ProgramHarness.h"
#include "support/TestMedia.h"

namespace {

using platform::DeviceMode;
using platform::EarlyDevice;
using platform::OpenOptions;

TEST(EarlyDevice, TodaysSongIsHandedOverPlayingAndNoOtherFile) {
  ProgramHarness folder;
  const std::string song = folder.Folder() + "song.wav";
  const std::string other = folder.Folder() + "other.wav";
  testmedia::WriteWav(song, 3000);
  testmedia::WriteWav(other, 3000);
  struct Case {
    const char* name;
    std::string path;
    bool await_sound_server;
    bool handed_over;
  };
  const Case cases[] = {
      {"the same file", song, false, true},
      {"another file", other, false, false},
      {"the same file with a wait for the sound server", song, true, false},
  };
  for (const Case& c : cases) {
    EarlyDevice early(platform::NewPlaybinDevice(), {song, false});
    OpenOptions options;
    options.await_sound_server = c.await_sound_server;
    options.video_window = 12345;  // the form's panel: no matter for a song without video
    auto device = early.Take(c.path, options);
    ASSERT_EQ(device != nullptr, c.handed_over) << c.name;
    if (device) {
      EXPECT_EQ(device->Mode(), DeviceMode::Playing) << c.name;
      EXPECT_EQ(device->LengthMs(), 3000) << c.name;
    }
    EXPECT_EQ(early.Take(song, {}), nullptr) << c.name << ": taken once only";
  }
}

TEST(EarlyDevice, AVideoIsNeitherPlayedAheadNorHandedOver) {
  ProgramHarness folder;
  const std::string video = folder.Folder() + "clip.mkv";
  if (!testmedia::WriteVideo(video)) GTEST_SKIP() << "gst-launch-1.0 could not make a video";
  EarlyDevice early(platform::NewPlaybinDevice(), {video, false});
  EXPECT_EQ(early.Take(video, {}), nullptr);
}

// The song ended while the window was still being built: the form's play is
// that play, its end reported once, and the song is not played again.
TEST(EarlyDevice, AnEndBeforeTheHandOverEndsTheFormsPlayOnce) {
  ProgramHarness program;
  platform::services().new_media_device = platform::NewPlaybinDevice;
  const std::string song = program.Folder() + "short.wav";
  testmedia::WriteWav(song, 300);
  std::string list;
  for (int day = 0; day < 7; ++day) list += song + "\r\n";
  program.WriteFile("list.txt", list);
  program.song_ahead = TodaysSongAhead;
  program.OpenSongAhead();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  program.Start();
  TForm1& form = program.Form();
  EXPECT_EQ(form.MediaPlayer1->Mode(), static_cast<int>(DeviceMode::Stopped));
  EXPECT_EQ(form.MediaPlayer1->Position(), form.MediaPlayer1->Length());
  int notices = 0;
  const platform::TNotifyEvent notify = form.MediaPlayer1->OnNotify;
  form.MediaPlayer1->OnNotify = [&](TObject* sender) {
    ++notices;
    if (notify) notify(sender);
  };
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return notices == 1; }, 3000));
  EXPECT_EQ(form.MediaPlayer1->NotifyValue(), platform::TMPNotifyValue::nvSuccessful);
  testmedia::RunEventsUntil([] { return false; }, 500);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(form.MediaPlayer1->Mode(), static_cast<int>(DeviceMode::Stopped));
}

}  // namespace

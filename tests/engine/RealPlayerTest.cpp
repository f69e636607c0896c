// The form's play list on the real media engine, with the real one-second
// timer: two files loaded and looped hand over within a tick.
#include <gtest/gtest.h>

#include "app/Mainform.h"
#include "platform/media/PlaybinDevice.h"
#include "support/ProgramHarness.h"
#include "support/TestMedia.h"

namespace {

TEST(RealPlayer, LoopedFilesHandOverWithinATick) {
  ProgramHarness program;
  auto& s = platform::services();
  s.new_media_device = platform::NewPlaybinDevice;
  program.UseRealTimers();
  const std::string first = program.Folder() + "first.wav";
  const std::string second = program.Folder() + "second.wav";
  testmedia::WriteWav(first, 1200);
  testmedia::WriteWav(second, 1200);
  program.Start();
  TForm1& form = program.Form();

  // Counts the ticks of the real timer as they are delivered.
  int ticks = 0;
  const platform::TNotifyEvent tick = form.Timer1->OnTimer;
  form.Timer1->OnTimer = [&](TObject* sender) {
    ++ticks;
    tick(sender);
  };
  program.picks = {{first, second}};
  program.Click(form.SpeedButton15);
  program.Click(form.SpeedButton11);
  ASSERT_TRUE(testmedia::RunEventsUntil(
      [&] { return form.MediaPlayer1->Position() == form.MediaPlayer1->Length(); }, 20000));
  const int ticks_at_end = ticks;
  ASSERT_TRUE(
      testmedia::RunEventsUntil([&] { return form.MediaPlayer1->FileName() == second; }, 20000));
  // The end is found by the next tick.
  EXPECT_EQ(ticks, ticks_at_end + 1);
  EXPECT_EQ(NextIndex, 2);
  EXPECT_EQ(form.ListBox1->ItemIndex(), 1);
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return form.TrackBar1->Max() == 1200; }, 3000));
  EXPECT_EQ(form.MediaPlayer1->Length(), 1200);
}

}  // namespace

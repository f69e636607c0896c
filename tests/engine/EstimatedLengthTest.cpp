// A file whose length is only an estimate (an MP3 without a header, whose
// bitrate changes halfway) plays to its real end in every mode, and the seek
// bar's maximum ends at the real length, whether the estimate was too short
// or too long. So does one whose header states a length shorter than its
// audio (joined MP3s): the wait just short of that length is no stall.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Mainform.h"
#include "platform/media/PlaybinDevice.h"
#include "support/LogCapture.h"
#include "support/ProgramHarness.h"
#include "support/TestMedia.h"

namespace {

struct Case {
  const char* name;
  bool morning_run;  // started from another folder: closes at the end
  bool looping;
  bool loud_part_first;  // the estimate is too short; else too long
};

std::string Week(const std::string& entry) {
  std::string list;
  for (int day = 0; day < 7; ++day) list += entry + "\r\n";
  return list;
}

class EstimatedLength : public ::testing::TestWithParam<Case> {};

TEST_P(EstimatedLength, PlaysToTheRealEnd) {
  const Case& c = GetParam();
  ProgramHarness program;
  auto& s = platform::services();
  s.new_media_device = platform::NewPlaybinDevice;
  program.UseRealTimers();
  const std::string joined = program.Folder() + "joined.mp3";
  const std::string next = program.Folder() + "next.wav";
  if (!testmedia::WriteJoinedMp3(joined, c.loud_part_first))
    GTEST_SKIP() << "gst-launch-1.0 or lamemp3enc is missing";
  testmedia::WriteWav(next, 1000);
  program.WriteFile("list.txt", Week(joined));
  if (c.morning_run) program.start_dir = "/";
  QElapsedTimer clock;
  clock.start();
  program.Start();
  TForm1& form = program.Form();
  if (c.looping) {
    program.picks = {{joined, next}};
    program.Click(form.SpeedButton15);
    program.Click(form.SpeedButton11);
    ASSERT_TRUE(Looping);
  }

  const auto ended = [&] {
    if (c.morning_run) return form.IsClosed();
    if (c.looping) return form.MediaPlayer1->FileName() == next;
    return form.MediaPlayer1->Position() == form.MediaPlayer1->Length();
  };
  ASSERT_TRUE(testmedia::RunEventsUntil(ended, 40000)) << c.name;
  // Not a moment before the engine's end: the estimate said 3.7 s or 30 s.
  EXPECT_GE(clock.elapsed(), testmedia::kJoinedMp3LengthMs - 500) << c.name;
  if (!c.morning_run && !c.looping) {
    // The next tick takes the length the end fixed as the bar's maximum.
    testmedia::RunEventsUntil([&] { return form.TrackBar1->Max() == form.MediaPlayer1->Length(); },
                              5000);
  }
  EXPECT_NEAR(form.TrackBar1->Max(), testmedia::kJoinedMp3LengthMs, 300) << c.name;
}

TEST(StatedLengthTooShort, TheMorningRunPlaysToTheRealEnd) {
  constexpr int kStatedMs = 1000;
  constexpr int kAudioMs = kStatedMs + 15000;  // past the stall watch's ten seconds
  ProgramHarness program;
  platform::services().new_media_device = platform::NewPlaybinDevice;
  program.UseRealTimers();
  const std::string head = program.Folder() + "head.mp3";
  const std::string tail = program.Folder() + "tail.mp3";
  const std::string joined = program.Folder() + "joined.mp3";
  const std::string mp3 = "lamemp3enc target=bitrate bitrate=64 cbr=true";
  if (!testmedia::WriteEncodedTone(head, mp3 + " ! xingmux", kStatedMs) ||
      !testmedia::WriteEncodedTone(tail, mp3, kAudioMs - kStatedMs))
    GTEST_SKIP() << "gst-launch-1.0, lamemp3enc or xingmux is missing";
  std::vector<char> bytes = testmedia::ReadBytes(head);
  const std::vector<char> rest = testmedia::ReadBytes(tail);
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  testmedia::WriteBytes(joined, bytes);
  program.WriteFile("list.txt", Week(joined));
  program.start_dir = "/";
  const LogCapture log;
  QElapsedTimer clock;
  clock.start();
  program.Start();
  ASSERT_LE(program.Form().MediaPlayer1->Length(), kStatedMs + 100) << "the header's length";
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return program.Form().IsClosed(); }, 40000));
  EXPECT_GE(clock.elapsed(), kAudioMs - 500);
  for (const std::string& warning : log.Warnings("aubade.media"))
    EXPECT_EQ(warning.find("stood still"), std::string::npos) << warning;
}

INSTANTIATE_TEST_SUITE_P(Modes, EstimatedLength,
                         ::testing::Values(Case{"one-off", false, false, true},
                                           Case{"loop", false, true, true},
                                           Case{"morning run", true, false, true},
                                           Case{"one-off, quiet part first", false, false, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace

// A call during the morning run, on the built program started from another
// folder, with the sound server's role policy loaded: the song pauses while
// the call lasts, none of it is lost, and the program closes after the song's
// real end, the call's length later than a run without one.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/FileBytes.h"
#include "support/ProgramFolder.h"
#include "support/SoundServer.h"
#include "support/TestFolder.h"
#include "support/TestMedia.h"

namespace {

constexpr int kSongMs = 4000;
constexpr int kCallMs = 4000;
constexpr int kCallAfterMs = 1000;  // of the song's sound
constexpr int kStepTimeoutMs = 15000;

struct MorningRun {
  qint64 closed_ms = -1;  // after the program's stream appeared
  bool corked = false;    // the server showed the stream corked during the call
  SoundSpan sound;        // from the stream's appearance
  std::string output;
};

MorningRun RunMorning(const SoundServer& server, bool with_call) {
  MorningRun run;
  ProgramFolder folder(AUBADE_BINARY, "aubade-call", kSongMs);
  const QProcessEnvironment environment = SoundServer::ClientEnvironment(server.RuntimeDir());
  SinkRecording recording(server, (folder.Path() / "sink.raw").string());
  if (!recording.Start()) return run;
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.setWorkingDirectory("/");
  program.setStandardInputFile(QProcess::nullDevice());
  program.start(QString::fromStdString(folder.Program().string()), {});
  if (!program.waitForStarted(5000)) return run;
  QElapsedTimer clock;
  if (!testmedia::RunEventsUntil([&] { return !AubadeStream(environment).empty(); },
                                 kStepTimeoutMs))
    return run;
  clock.start();
  PhoneCall call((folder.Path() / "call.wav").string(), kCallMs, environment);
  if (with_call) {
    testmedia::RunEventsUntil([&] { return clock.elapsed() >= kCallAfterMs; }, kCallAfterMs * 2);
    if (!call.Start()) return run;
    run.corked = testmedia::RunEventsUntil(
        [&] { return AubadeStream(environment).find("Corked: yes") != std::string::npos; },
        kStepTimeoutMs);
  }
  if (program.waitForFinished(kSongMs + kCallMs + kStepTimeoutMs)) run.closed_ms = clock.elapsed();
  run.sound = MeasureSound(recording.Stop());
  run.output = program.readAll().toStdString();
  return run;
}

class MorningCall : public ::testing::TestWithParam<SoundServerKind> {};

TEST_P(MorningCall, TheSongPausesForTheCallAndTheRunClosesAfterItsEnd) {
  if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
    GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
  for (const char* tool : {"pactl", "paplay", "parec", Name(GetParam())})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  TestFolder runtime("aubade-call-server");
  SoundServer server(GetParam(), runtime.Path().string());
  ASSERT_TRUE(server.Start()) << Name(GetParam()) << " did not start";
  const RoleCork policy(SoundServer::ClientEnvironment(server.RuntimeDir()));
  if (!policy.Loaded()) GTEST_SKIP() << Name(GetParam()) << " has no module-role-cork";

  const MorningRun plain = RunMorning(server, false);
  ASSERT_GE(plain.closed_ms, 0) << "the run without a call did not close: " << plain.output;
  const MorningRun called = RunMorning(server, true);
  ASSERT_GE(called.closed_ms, 0) << "the run with a call did not close: " << called.output;
  EXPECT_TRUE(called.corked) << "the stream was not corked during the call";

  // All of the song was heard, with the call's silence inside it.
  EXPECT_GE(called.sound.sounding_ms, kSongMs - 300) << "heard " << called.sound.sounding_ms;
  EXPECT_GE(called.sound.last_end_ms - called.sound.first_ms, kSongMs + kCallMs - 600)
      << "sound from " << called.sound.first_ms << " to " << called.sound.last_end_ms << " ms";
  // Never during the call: at least its length later than without it (less
  // the one-second tick that finds the end in either run). After an uncork
  // PulseAudio's null sink brings the engine's end of stream some seconds
  // after the last sound (gst-launch-1.0 shows the same), hence the wide bound.
  const qint64 later_ms = called.closed_ms - plain.closed_ms;
  EXPECT_GE(later_ms, kCallMs - 1000)
      << "closed " << called.closed_ms << " ms with the call, " << plain.closed_ms << " ms without";
  EXPECT_LE(later_ms, kCallMs + 8000)
      << "closed " << called.closed_ms << " ms with the call, " << plain.closed_ms << " ms without";
  std::cout << "[ measured ] " << Name(GetParam()) << ": closed " << plain.closed_ms
            << " ms after the stream appeared without a call, " << called.closed_ms
            << " ms with a call of " << kCallMs << " ms; heard " << called.sound.sounding_ms
            << " ms of the song's " << kSongMs << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(Servers, MorningCall,
                         ::testing::Values(SoundServerKind::PulseAudio, SoundServerKind::PipeWire),
                         [](const ::testing::TestParamInfo<SoundServerKind>& info) {
                           return std::string(Name(info.param));
                         });

}  // namespace

// The morning run on a real sound server, through the built program started
// from another folder: an output left muted and low is unmuted and raised
// while the song plays and given back after it; a change the user makes
// meanwhile stays; a run killed mid-song is answered by the next start; and
// the fade-in lets the song rise from silence.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/ProgramFolder.h"
#include "support/SoundServer.h"
#include "support/TestFolder.h"
#include "support/TestMedia.h"

namespace {

constexpr int kStepTimeoutMs = 15000;

// What the default sink shows, as pactl prints it.
struct Sink {
  bool muted = false;
  int percent = -1;
  bool operator==(const Sink& other) const {
    return muted == other.muted && percent == other.percent;
  }
};

std::ostream& operator<<(std::ostream& out, const Sink& sink) {
  return out << (sink.muted ? "muted" : "unmuted") << " at " << sink.percent << " %";
}

// The raw level of each channel of the default sink, as in
// "Volume: front-left: 13107 /  20% / -41.94 dB,   front-right: 19661 / ...".
std::vector<long> ChannelLevels(const std::string& pactl_text) {
  static const std::regex channel(R"(([a-z][a-z0-9-]*): +([0-9]+) +/)");
  std::vector<long> levels;
  for (auto it = std::sregex_iterator(pactl_text.begin(), pactl_text.end(), channel);
       it != std::sregex_iterator(); ++it)
    levels.push_back(std::stol((*it)[2]));
  return levels;
}

// Whether a record of what to give back is kept beside list.txt, for any output.
bool RecordKept(const ProgramFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    if (entry.path().filename().string().rfind("output-record", 0) == 0) return true;
  return false;
}

class MorningVolume : public ::testing::TestWithParam<SoundServerKind> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
    for (const char* tool : {"pactl", "parec", Name(GetParam())})
      if (QStandardPaths::findExecutable(tool).isEmpty())
        GTEST_SKIP() << tool << " is not installed";
    server_ = std::make_unique<SoundServer>(GetParam(), runtime_.Path().string());
    environment_ = SoundServer::ClientEnvironment(server_->RuntimeDir());
    if (ServerFirst()) {
      ASSERT_TRUE(server_->Start()) << Name(GetParam()) << " did not start";
    }
  }
  // Whether the server is up before the test begins; the log-on tests start it themselves.
  virtual bool ServerFirst() const { return true; }

  Sink Read() const {
    Sink sink;
    sink.muted =
        server_->Pactl({"get-sink-mute", "@DEFAULT_SINK@"}).find("yes") != std::string::npos;
    const std::string volume = server_->Pactl({"get-sink-volume", "@DEFAULT_SINK@"});
    const auto slash = volume.find('/');
    if (slash != std::string::npos) sink.percent = std::stoi(volume.substr(slash + 1));
    return sink;
  }
  void Set(Sink sink) const {
    server_->Pactl({"set-sink-volume", "@DEFAULT_SINK@", QString::number(sink.percent) + "%"});
    server_->Pactl({"set-sink-mute", "@DEFAULT_SINK@", sink.muted ? "1" : "0"});
  }
  std::vector<long> Channels() const {
    return ChannelLevels(server_->Pactl({"get-sink-volume", "@DEFAULT_SINK@"}));
  }
  bool WaitFor(Sink sink) const {
    return testmedia::RunEventsUntil([&] { return Read() == sink; }, kStepTimeoutMs);
  }

  // Starts the program from `folder` ("/" for a morning run).
  void Launch(QProcess& program, const ProgramFolder& folder, const std::string& from) const {
    program.setProcessEnvironment(environment_);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(QString::fromStdString(from));
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(QString::fromStdString(folder.Program().string()), {});
  }
  // A morning run on an output left muted at 20 %, once it has made it heard.
  ::testing::AssertionResult MorningRunHeard(QProcess& program, const ProgramFolder& folder) {
    Set({true, 20});
    Launch(program, folder, "/");
    if (!StreamPlays())
      return ::testing::AssertionFailure() << "no stream: " << program.readAll().toStdString();
    if (!WaitFor({false, 40})) return ::testing::AssertionFailure() << "not heard: " << Read();
    return ::testing::AssertionSuccess();
  }
  bool StreamPlays() const {
    return testmedia::RunEventsUntil([&] { return !AubadeStream(environment_).empty(); },
                                     kStepTimeoutMs);
  }

  TestFolder runtime_{"aubade-volume-server"};
  std::unique_ptr<SoundServer> server_;
  QProcessEnvironment environment_;
};

TEST_P(MorningVolume, AMutedLowOutputIsHeardDuringTheSongAndGivenBackAfter) {
  constexpr int kSongMs = 3000;
  ProgramFolder folder(AUBADE_BINARY, "aubade-volume", kSongMs);
  Set({true, 20});
  SinkRecording recording(*server_, (folder.Path() / "sink.raw").string());
  ASSERT_TRUE(recording.Start());
  QProcess program;
  Launch(program, folder, "/");
  ASSERT_TRUE(StreamPlays()) << program.readAll().toStdString();
  EXPECT_TRUE(WaitFor({false, 40})) << "while the song plays: " << Read();
  ASSERT_TRUE(program.waitForFinished(kSongMs + kStepTimeoutMs)) << "the run did not close";
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(Read(), (Sink{true, 20})) << "after the run";
  const SoundSpan sound = MeasureSound(recording.Stop());
  EXPECT_GE(sound.sounding_ms, kSongMs - 300) << "the song was not heard";
  EXPECT_FALSE(RecordKept(folder));
}

// Two seconds into the song the output has settled: what the user does to it
// then is theirs, and stays after the run.
TEST_P(MorningVolume, TheUsersOwnChangeDuringTheSongStays) {
  constexpr int kSongMs = 5000;
  for (const Sink change : {Sink{false, 55}, Sink{true, 40}}) {
    SCOPED_TRACE(::testing::Message() << "the user's change: " << change);
    ProgramFolder folder(AUBADE_BINARY, "aubade-volume", kSongMs);
    QProcess program;
    ASSERT_TRUE(MorningRunHeard(program, folder));
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    Set(change);  // the desktop's volume keys, or its mute
    ASSERT_TRUE(program.waitForFinished(kSongMs + kStepTimeoutMs)) << "the run did not close";
    EXPECT_EQ(Read(), change);
    EXPECT_FALSE(RecordKept(folder));
  }
}

// A record left for an output that is not there now (a headset unplugged),
// by a run that is gone: the song's own output is made heard and given back
// all the same, and the record waits for its output, answered once it is back.
TEST_P(MorningVolume, ARecordOfAnUnpluggedOutputWaitsForItAndHoldsUpNothing) {
  constexpr int kSongMs = 3000;
  ProgramFolder folder(AUBADE_BINARY, "aubade-volume", kSongMs);
  std::ofstream(folder.Path() / "output-record-aubade_headset.txt")
      << "owner=another-boot:1:1\noutput=aubade_headset\nmaximum=65536\n"
         "found-muted=1\nfound-level=13107 13107\nset-muted=0\nset-level=26214 26214\n";
  QProcess morning;
  ASSERT_TRUE(MorningRunHeard(morning, folder)) << "the speakers heard";
  ASSERT_TRUE(morning.waitForFinished(kSongMs + kStepTimeoutMs)) << "the run did not close";
  EXPECT_EQ(Read(), (Sink{true, 20})) << "the speakers given back";
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / "output-record-aubade_headset.txt"));

  // The headset is back, as the run left it.
  server_->Pactl({"load-module", "module-null-sink", "sink_name=aubade_headset"});
  server_->Pactl({"set-sink-volume", "aubade_headset", "40%"});
  server_->Pactl({"set-sink-mute", "aubade_headset", "0"});
  QProcess by_hand;
  Launch(by_hand, folder, folder.Path().string());
  EXPECT_TRUE(testmedia::RunEventsUntil(
      [&] { return !std::filesystem::exists(folder.Path() / "output-record-aubade_headset.txt"); },
      kStepTimeoutMs))
      << "the headset's record was not answered";
  EXPECT_NE(server_->Pactl({"get-sink-mute", "aubade_headset"}).find("yes"), std::string::npos)
      << "the headset given back muted";
  by_hand.kill();
  by_hand.waitForFinished(kStepTimeoutMs);
}

TEST_P(MorningVolume, AtLogOutTheOutputIsGivenBack) {
  constexpr int kSongMs = 20000;
  ProgramFolder folder(AUBADE_BINARY, "aubade-volume", kSongMs);
  QProcess program;
  ASSERT_TRUE(MorningRunHeard(program, folder));
  program.terminate();  // SIGTERM, as the session sends at log-out
  ASSERT_TRUE(program.waitForFinished(kStepTimeoutMs));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(Read(), (Sink{true, 20}));
}

TEST_P(MorningVolume, ARunKilledMidSongIsAnsweredByTheNextStart) {
  constexpr int kSongMs = 20000;
  ProgramFolder folder(AUBADE_BINARY, "aubade-volume", kSongMs);
  QProcess morning;
  ASSERT_TRUE(MorningRunHeard(morning, folder));
  morning.kill();
  morning.waitForFinished(kStepTimeoutMs);
  EXPECT_EQ(Read(), (Sink{false, 40})) << "nothing could give it back yet";
  ASSERT_TRUE(RecordKept(folder));

  QProcess by_hand;
  Launch(by_hand, folder, folder.Path().string());
  EXPECT_TRUE(WaitFor({true, 20})) << "the start by hand did not give it back: " << Read();
  EXPECT_TRUE(testmedia::RunEventsUntil([&] { return !RecordKept(folder); }, kStepTimeoutMs));
  by_hand.kill();
  by_hand.waitForFinished(kStepTimeoutMs);
}

// The loudest sample between two moments of the recording.
int Peak(const std::vector<short>& samples, int from_ms, int to_ms) {
  const auto at = [&](int ms) {
    return std::clamp<std::size_t>(
        static_cast<std::size_t>(std::max(ms, 0)) * SinkRecording::kRate / 1000, 0, samples.size());
  };
  int peak = 0;
  for (std::size_t i = at(from_ms); i < at(to_ms); ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

TEST_P(MorningVolume, TheFadeInRisesFromSilenceAndTheSongPlaysToItsEnd) {
  constexpr int kSongMs = 6000;
  ProgramFolder folder(AUBADE_BINARY, "aubade-volume", kSongMs);
  std::ofstream(folder.Path() / "settings.txt") << "fade-in=on\n";
  Set({false, 100});
  SinkRecording recording(*server_, (folder.Path() / "sink.raw").string());
  ASSERT_TRUE(recording.Start());
  QProcess program;
  Launch(program, folder, "/");
  ASSERT_TRUE(program.waitForFinished(kSongMs + kStepTimeoutMs))
      << "the run did not close: " << program.readAll().toStdString();
  const std::vector<short> samples = recording.Stop();
  const SoundSpan sound = MeasureSound(samples);
  // The recorder may begin a moment after the song does.
  ASSERT_GE(sound.last_end_ms, kSongMs - 1000) << "no song in the recording";
  // The song's full tone ends the recording's sound; it began its length earlier.
  const int song_start_ms = std::max(0, sound.last_end_ms - kSongMs);
  const int early = Peak(samples, song_start_ms, song_start_ms + 500);
  const int full = Peak(samples, song_start_ms + 5000, song_start_ms + 5500);
  std::cout << "[ measured ] " << Name(GetParam()) << ": peak " << early << " in the first 0.5 s, "
            << full << " at 5 s\n";
  EXPECT_GT(full, 4000);
  EXPECT_LT(early * 4, full) << "the first half second was not quiet";
}

TEST_P(MorningVolume, TheBalanceIsKeptWhenRaisedAndGivenBackChannelByChannel) {
  constexpr int kSongMs = 3000;
  ProgramFolder folder(AUBADE_BINARY, "aubade-volume", kSongMs);
  server_->Pactl({"set-sink-volume", "@DEFAULT_SINK@", "20%", "30%"});
  server_->Pactl({"set-sink-mute", "@DEFAULT_SINK@", "1"});
  // PipeWire takes a change in a moment of its own.
  std::vector<long> evening;
  ASSERT_TRUE(testmedia::RunEventsUntil(
      [&] {
        evening = Channels();
        return evening.size() == 2 && evening[0] < evening[1] && Read().muted;
      },
      kStepTimeoutMs))
      << "the sink did not take the balance";
  QProcess program;
  Launch(program, folder, "/");
  ASSERT_TRUE(StreamPlays()) << program.readAll().toStdString();
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return !Read().muted; }, kStepTimeoutMs));
  const std::vector<long> heard = Channels();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NEAR(heard[1], 26214, 1) << "the louder channel at the floor of 40 %";
  EXPECT_NEAR(static_cast<double>(heard[0]) / heard[1],
              static_cast<double>(evening[0]) / evening[1], 0.001)
      << "the balance kept";
  ASSERT_TRUE(program.waitForFinished(kSongMs + kStepTimeoutMs)) << "the run did not close";
  EXPECT_EQ(Channels(), evening) << "each channel given back";
  EXPECT_TRUE(Read().muted);
}

TEST_P(MorningVolume, TwoMorningRunsSideBySideShareTheChangeAndTheLastGivesItBack) {
  constexpr int kSongMs = 5000;
  ProgramFolder folder(AUBADE_BINARY, "aubade-volume", kSongMs);
  QProcess first;
  ASSERT_TRUE(MorningRunHeard(first, folder));
  std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  QProcess second;  // a run that resumed beside it, or one the watcher started
  Launch(second, folder, "/");
  ASSERT_TRUE(second.waitForStarted(kStepTimeoutMs));
  ASSERT_TRUE(first.waitForFinished(kSongMs + kStepTimeoutMs)) << "the first run did not close";
  ASSERT_EQ(second.state(), QProcess::Running) << second.readAll().toStdString();
  EXPECT_EQ(Read(), (Sink{false, 40})) << "the second song still plays";
  ASSERT_TRUE(second.waitForFinished(kSongMs + kStepTimeoutMs)) << "the second run did not close";
  EXPECT_EQ(Read(), (Sink{true, 20})) << "given back after the last";
  EXPECT_FALSE(RecordKept(folder));
}

// At a real log-on the sound server, or its output, comes after the program:
// the output the song plays into is still the one made heard and given back.
class LogOnVolume : public MorningVolume {
 protected:
  bool ServerFirst() const override { return false; }
  // A morning run heard on the output left muted at 20 %, given back after.
  void ExpectHeardThenGivenBack(QProcess& program, int song_ms) {
    ASSERT_TRUE(StreamPlays()) << program.readAll().toStdString();
    EXPECT_TRUE(WaitFor({false, 40})) << "while the song plays: " << Read();
    ASSERT_TRUE(program.waitForFinished(song_ms + kStepTimeoutMs))
        << "the run did not close: " << program.readAll().toStdString();
    EXPECT_EQ(Read(), (Sink{true, 20})) << "after the run";
  }
};

TEST_P(LogOnVolume, TheServerStartedAfterTheProgram) {
  constexpr int kSongMs = 3000;
  for (const int delay_ms : {500, 3000}) {
    SCOPED_TRACE("server started " + std::to_string(delay_ms) + " ms after the program");
    ProgramFolder folder(AUBADE_BINARY, "aubade-logon-volume", kSongMs);
    QProcess program;
    Launch(program, folder, "/");
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    server_ = std::make_unique<SoundServer>(GetParam(), runtime_.Path().string());
    ASSERT_TRUE(server_->Start(SinkAtStart::Made, 20)) << Name(GetParam()) << " did not start";
    ExpectHeardThenGivenBack(program, kSongMs);
    EXPECT_FALSE(RecordKept(folder));
    server_.reset();
  }
}

TEST_P(LogOnVolume, TheOutputMadeTheDefaultAfterTheServerAnswered) {
  constexpr int kSongMs = 3000;
  ProgramFolder folder(AUBADE_BINARY, "aubade-logon-volume", kSongMs);
  ASSERT_TRUE(server_->Start(SinkAtStart::Later, 20)) << Name(GetParam()) << " did not start";
  QProcess program;
  Launch(program, folder, "/");
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  ASSERT_TRUE(server_->MakeSink());
  ExpectHeardThenGivenBack(program, kSongMs);
  EXPECT_FALSE(RecordKept(folder));
}

// The session manager restores the output's saved state a moment after the
// output appears and is made the default, in two steps as WirePlumber does:
// the song is heard all the same, and the restored state is what comes back.
TEST_P(LogOnVolume, TheServerRestoresTheOutputAMomentAfterItAppears) {
  constexpr int kSongMs = 4000;
  struct Case {
    int delay_ms;
    QStringList evening;  // the levels restored, one for all channels or one each
  };
  const Case cases[] = {
      {0, {"20%"}}, {50, {"20%"}}, {150, {"20%"}}, {400, {"20%"}}, {150, {"20%", "30%"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "restored " << c.delay_ms << " ms after it appeared, at "
                                      << c.evening.join(" / ").toStdString());
    ProgramFolder folder(AUBADE_BINARY, "aubade-logon-volume", kSongMs);
    // A server of its own each time: PipeWire's session manager would
    // otherwise restore the last case's state itself.
    TestFolder runtime("aubade-logon-restore");
    server_ = std::make_unique<SoundServer>(GetParam(), runtime.Path().string());
    environment_ = SoundServer::ClientEnvironment(server_->RuntimeDir());
    ASSERT_TRUE(server_->Start(SinkAtStart::Later)) << Name(GetParam()) << " did not start";
    QProcess program;
    Launch(program, folder, "/");
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(server_->MakeSink());
    std::this_thread::sleep_for(std::chrono::milliseconds(c.delay_ms));
    server_->Pactl(QStringList{"set-sink-volume", "aubade_null"} + c.evening);
    server_->Pactl({"set-sink-mute", "aubade_null", "1"});
    ASSERT_TRUE(StreamPlays()) << program.readAll().toStdString();
    EXPECT_TRUE(testmedia::RunEventsUntil(
        [&] {
          const std::vector<long> levels = Channels();
          return !Read().muted && !levels.empty() &&
                 *std::max_element(levels.begin(), levels.end()) >= 26214;
        },
        kStepTimeoutMs))
        << "the song was not heard: " << Read();
    ASSERT_TRUE(program.state() == QProcess::NotRunning ||
                program.waitForFinished(kSongMs + kStepTimeoutMs))
        << "the run did not close: " << program.readAll().toStdString();
    EXPECT_TRUE(Read().muted) << "after the run: " << program.readAll().toStdString();
    const std::vector<long> after = Channels();
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < after.size(); ++i) {
      const int percent = c.evening[std::min<int>(i, c.evening.size() - 1)].chopped(1).toInt();
      EXPECT_NEAR(after[i], (percent * 65536 + 50) / 100, 2) << "channel " << i << " given back";
    }
    EXPECT_FALSE(RecordKept(folder));
    server_.reset();
  }
}

// A restore that never ends (the level changed every 100 ms): the run
// follows it no longer than its bound, the song is heard, the run closes.
TEST_P(LogOnVolume, ARestoreThatNeverEndsStillLetsTheSongBeHeardAndTheRunClose) {
  constexpr int kSongMs = 8000;
  ProgramFolder folder(AUBADE_BINARY, "aubade-logon-volume", kSongMs);
  ASSERT_TRUE(server_->Start(SinkAtStart::Made, 20)) << Name(GetParam()) << " did not start";
  QProcess program;
  Launch(program, folder, "/");
  ASSERT_TRUE(StreamPlays()) << program.readAll().toStdString();
  std::atomic<bool> restoring{true};
  std::thread restore([&] {
    for (int step = 0; restoring; ++step) {
      server_->Pactl({"set-sink-volume", "aubade_null", step % 2 ? "20%" : "25%"});
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(6000));
  const Sink heard = Read();
  const bool closed =
      program.waitForFinished(kSongMs + kStepTimeoutMs) || program.state() == QProcess::NotRunning;
  restoring = false;
  restore.join();
  EXPECT_FALSE(heard.muted) << "the song was not heard";
  EXPECT_TRUE(closed) << "the run did not close: " << program.readAll().toStdString();
}

// A session that logs out (SIGTERM) while the morning run waits for its sound
// server ends the run at once: nothing is noted as greeted, and the output,
// whether the server comes later or at the same moment, is left as it was.
TEST_P(LogOnVolume, ASignalDuringTheWaitForTheServerEndsTheRunAtOnce) {
  constexpr int kSongMs = 3000;
  for (const bool server_at_the_signal : {false, true}) {
    SCOPED_TRACE(server_at_the_signal ? "the server comes at the signal" : "no server yet");
    ProgramFolder folder(AUBADE_BINARY, "aubade-logon-signal", kSongMs);
    const std::filesystem::path note = folder.Path() / "data/aubade/last-greeting.txt";
    QProcess program;
    environment_.insert("XDG_DATA_HOME", QString::fromStdString((folder.Path() / "data").string()));
    environment_.insert("AUBADE_SOUND_SERVER_WAIT_MS", "20000");
    environment_.insert("QT_LOGGING_RULES", "aubade.media.debug=true");
    Launch(program, folder, "/");
    std::string said;
    ASSERT_TRUE(testmedia::RunEventsUntil(
        [&] {
          program.waitForReadyRead(50);
          said += program.readAll().toStdString();
          return said.find("waiting up to 20000 ms for the sound server") != std::string::npos;
        },
        kStepTimeoutMs))
        << "the run did not wait: " << said;
    QElapsedTimer since_signal;
    since_signal.start();
    program.terminate();
    server_ = std::make_unique<SoundServer>(GetParam(), runtime_.Path().string());
    if (server_at_the_signal) {
      ASSERT_TRUE(server_->Start(SinkAtStart::Made, 20)) << Name(GetParam()) << " did not start";
    }
    // Far sooner than the wait's bound of 20 s, which the run used to sit out;
    // the server's start may have seen the end already.
    ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(kStepTimeoutMs))
        << "the run outlived the signal: " << said << program.readAll().toStdString();
    const qint64 ended_ms = since_signal.elapsed();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    if (!server_at_the_signal) {
      std::cout << "[ measured ] " << Name(GetParam()) << ": ended " << ended_ms
                << " ms after the signal\n";
      EXPECT_LT(ended_ms, 1000) << "the end waited for the wait";
      ASSERT_TRUE(server_->Start(SinkAtStart::Made, 20)) << Name(GetParam()) << " did not start";
    }
    EXPECT_FALSE(std::filesystem::exists(note)) << "the date was noted as greeted";
    EXPECT_EQ(Read(), (Sink{true, 20})) << "the output was touched";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "output-record.txt"));
    server_.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Servers, LogOnVolume,
                         ::testing::Values(SoundServerKind::PulseAudio, SoundServerKind::PipeWire),
                         [](const ::testing::TestParamInfo<SoundServerKind>& info) {
                           return std::string(Name(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Servers, MorningVolume,
                         ::testing::Values(SoundServerKind::PulseAudio, SoundServerKind::PipeWire),
                         [](const ::testing::TestParamInfo<SoundServerKind>& info) {
                           return std::string(Name(info.param));
                         });

}  // namespace

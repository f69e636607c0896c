// The world changing under a playing file: the file deleted, the file cut short,
// the sound server gone. The device reports through its usual path (an end or
// a failure, or it plays on) and afterwards the next file opens and plays.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/media/PlaybinDevice.h"
#include "support/EnvOverride.h"
#include "support/SoundServer.h"
#include "support/TestMedia.h"

namespace {

using platform::DeviceMode;
using platform::MediaDevice;
using platform::PlayEnd;

constexpr int kStepTimeoutMs = 5000;
constexpr int kCaseHangMs = 30000;

// A PulseAudio daemon of the test's own, with a null sink, in a runtime folder
// of its own, as scripts/with-desktop.sh starts one; stopped by its process id.
class OwnSoundServer {
 public:
  // Empty when the daemon answers, else why it does not.
  std::string Start() {
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty()) return "pulseaudio is not installed";
    if (QStandardPaths::findExecutable("pactl").isEmpty()) return "pactl is not installed";
    if (!runtime_.isValid()) return "no runtime folder";
    const QString pulse_dir = runtime_.filePath("pulse");
    std::filesystem::create_directories(pulse_dir.toStdString());
    address_ = "unix:" + (pulse_dir + "/native").toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    environment.insert("PULSE_RUNTIME_PATH", pulse_dir);
    daemon_.setProcessEnvironment(environment);
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    daemon_.start(
        program,
        {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
         "--load=module-native-protocol-unix socket=" + pulse_dir + "/native auth-anonymous=1",
         "--load=module-null-sink sink_name=fault_null", "--load=module-always-sink"});
    if (!daemon_.waitForStarted(3000)) return "pulseaudio did not start";
    const bool answers =
        testmedia::RunEventsUntil([this] { return Pactl({"info"}).has_value(); }, kStepTimeoutMs);
    if (!answers) return "pulseaudio did not answer: " + daemon_.readAll().toStdString();
    return {};
  }

  const std::string& Address() const { return address_; }

  // The playback streams the server carries now.
  int Streams() {
    const auto listing = Pactl({"list", "short", "sink-inputs"});
    return listing ? static_cast<int>(std::count(listing->begin(), listing->end(), '\n')) : -1;
  }

  // Ends the daemon at once, as a crash would.
  void Kill() {
    if (daemon_.state() == QProcess::NotRunning) return;
    daemon_.kill();
    daemon_.waitForFinished(3000);
  }

  ~OwnSoundServer() { Kill(); }

 private:
  // pactl on this daemon; a short bound, as the start polls it.
  std::optional<std::string> Pactl(const QStringList& arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_SERVER", QString::fromStdString(address_));
    return ::Pactl(arguments, environment, 3000);
  }

  QTemporaryDir runtime_;
  QProcess daemon_;
  std::string address_;
};

class PlaybackFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    device_ = platform::NewPlaybinDevice();
    device_->on_play_end = [this](PlayEnd end) { ends_.push_back(end); };
  }

  std::string Path(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }

  std::string Wav(const std::string& name, int duration_ms) const {
    const std::string path = Path(name);
    testmedia::WriteWav(path, duration_ms);
    return path;
  }

  // Opens and plays `path` until its position passes `ms`.
  void PlayPast(const std::string& path, std::int64_t ms) {
    ASSERT_NO_THROW(device_->Open(path, {}));
    ASSERT_TRUE(device_->Play());
    ASSERT_TRUE(
        testmedia::RunEventsUntil([&] { return device_->PositionMs() > ms; }, kStepTimeoutMs))
        << "did not start playing";
  }

  // After a fault: news of an end or a failure within `timeout_ms`, or the
  // play going on with the position moving. Checks what each promises.
  void ExpectNewsOrProgress(int timeout_ms) {
    const std::int64_t before = device_->PositionMs();
    if (testmedia::RunEventsUntil([&] { return !ends_.empty(); }, timeout_ms)) {
      EXPECT_EQ(ends_.size(), 1u);
      EXPECT_EQ(device_->Mode(), DeviceMode::Stopped);
      // Ended either way: a failed file counts as played out, so the player moves on.
      EXPECT_EQ(device_->PositionMs(), device_->LengthMs());
      return;
    }
    EXPECT_EQ(device_->Mode(), DeviceMode::Playing) << "neither news nor play";
    EXPECT_GT(device_->PositionMs(), before) << "stuck without news";
  }

  // The same device opens another file and plays it to its end.
  void ExpectNextFilePlaysToItsEnd() {
    const std::string next = Wav("next.wav", 300);
    ends_.clear();
    try {
      device_->Open(next, {});
    } catch (const platform::EMCIDeviceError& error) {
      FAIL() << "the next file did not open: " << error.Message();
    }
    ASSERT_TRUE(device_->Play());
    ASSERT_TRUE(testmedia::RunEventsUntil([&] { return !ends_.empty(); }, kStepTimeoutMs));
    EXPECT_EQ(ends_[0], PlayEnd::Reached);
    EXPECT_EQ(device_->PositionMs(), device_->LengthMs());
  }

  QTemporaryDir dir_;
  std::unique_ptr<MediaDevice> device_;
  std::vector<PlayEnd> ends_;
};

// The open file lives on until it is closed, so the play ends as usual.
TEST_F(PlaybackFaultTest, DeletedFilePlaysToItsEnd) {
  const testmedia::Watchdog watchdog("the deleted file", kCaseHangMs);
  const std::string path = Wav("deleted.wav", 800);
  PlayPast(path, 200);
  ASSERT_TRUE(std::filesystem::remove(path));

  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return !ends_.empty(); }, 800 + kStepTimeoutMs));
  EXPECT_EQ(ends_[0], PlayEnd::Reached);
  EXPECT_EQ(device_->PositionMs(), device_->LengthMs());
  ExpectNextFilePlaysToItsEnd();
}

// A file cut to a third while it plays: the engine meets the new end of the
// file early, in a format read on demand (WAV) and in streamed ones.
TEST_F(PlaybackFaultTest, FileCutShortWhilePlayingEndsOrFails) {
  struct Format {
    const char* name;
    std::function<bool(const std::string&)> make;
  };
  const std::vector<Format> formats = {
      {"cut.wav",
       [](const std::string& p) {
         testmedia::WriteWav(p, 2400);
         return true;
       }},
      {"cut.mp3",
       [](const std::string& p) {
         return testmedia::WriteEncodedTone(p, "lamemp3enc target=bitrate bitrate=64 cbr=true",
                                            2400);
       }},
      {"cut.ogg",
       [](const std::string& p) {
         return testmedia::WriteEncodedTone(p, "vorbisenc ! oggmux", 2400);
       }},
  };
  for (const Format& format : formats) {
    SCOPED_TRACE(format.name);
    const testmedia::Watchdog watchdog(std::string("cutting ") + format.name, kCaseHangMs);
    const std::string path = Path(format.name);
    if (!format.make(path)) {
      ADD_FAILURE() << "gst-launch-1.0 could not make it";
      continue;
    }
    ends_.clear();
    PlayPast(path, 200);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
    ExpectNewsOrProgress(static_cast<int>(device_->LengthMs()) + kStepTimeoutMs);
  }
  ExpectNextFilePlaysToItsEnd();
}

// The sound server ends mid-play. The test brings its own server, so that it
// can stop it; this process must be playing into it for the case to count.
TEST_F(PlaybackFaultTest, SoundServerGoneMidPlay) {
  const testmedia::Watchdog watchdog("the sound server's end", kCaseHangMs);
  OwnSoundServer server;
  const std::string why = server.Start();
  if (!why.empty()) GTEST_SKIP() << "no sound server of the test's own: " << why;
  const EnvOverride pulse_server("PULSE_SERVER", server.Address());

  PlayPast(Wav("song.wav", 3000), 300);
  if (server.Streams() < 1) {
    GTEST_SKIP() << "this process plays into another output: the device picks its sound output "
                    "once per process, and an earlier test found no sound server";
  }
  server.Kill();

  ExpectNewsOrProgress(kStepTimeoutMs);
  device_->Stop();
  ExpectNextFilePlaysToItsEnd();
}

}  // namespace

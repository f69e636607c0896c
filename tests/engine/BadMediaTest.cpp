// Damaged and odd files against the GStreamer device and the form. Each one is
// either opened, and then plays to an end or stops on command, or refused with
// a readable text, and either way within a bounded time; the process lives on
// and the device opens a sound file afterwards. The corpus is made here: a good
// file of each format the player is used with, then copies cut short and
// garbled. A line for each copy tells how it fared.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/media/PlaybinDevice.h"
#include "support/ProgramHarness.h"
#include "support/TestMedia.h"

namespace {

using platform::DeviceMode;
using platform::EMCIDeviceError;
using platform::MediaDevice;
using platform::PlayEnd;

// The device gives up on an open after 10 s; a little more is allowed here.
constexpr int kOpenLimitMs = 11000;
// Past this, a step is taken for a hang and the run ends, naming it.
constexpr int kHangMs = 30000;
// The opened copies play together, for at most this long beyond the longest
// good file's length before the ones still playing are stopped: a garbled
// header may claim hours. A sound server may hold the end back for two
// seconds or so while its null sink drains.
constexpr std::int64_t kPlayAllowanceMs = 4000;
constexpr std::int64_t kLongestGoodMs = 1500;
// A play whose position stands still this long without news has stalled.
constexpr std::int64_t kStallMs = 2500;

// True when `text` is something a user can read: not empty, valid UTF-8 and
// free of control characters.
bool Readable(const std::string& text) {
  if (text.empty() || QString::fromStdString(text).toStdString() != text) return false;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

// A deterministic byte stream, so that every run garbles the same bytes.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  char Next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<char>((state_ >> 16) & 0xFF);
  }

 private:
  std::uint32_t state_;
};

using Bytes = std::vector<char>;

Bytes CutTo(Bytes bytes, std::size_t size) {
  bytes.resize(std::min(size, bytes.size()));
  return bytes;
}

// Random bytes over [from, to), the format's first four bytes left alone so
// that the file still goes to its own parser.
Bytes NoiseOver(Bytes bytes, std::size_t from, std::size_t to, std::uint32_t seed) {
  Noise noise(seed);
  for (std::size_t i = std::max<std::size_t>(from, 4); i < std::min(to, bytes.size()); ++i)
    bytes[i] = noise.Next();
  return bytes;
}

// Some bits flipped in bytes spread over all but the first eighth of the file:
// a few hundred in a sound file, every seventh byte of a tiny one.
Bytes Sprinkle(Bytes bytes, std::uint32_t seed) {
  Noise noise(seed);
  const std::size_t step = std::max<std::size_t>(7, bytes.size() / 256);
  for (std::size_t i = bytes.size() / 8; i < bytes.size(); i += step)
    bytes[i] ^= static_cast<char>(noise.Next() | 1);
  return bytes;
}

struct Damage {
  const char* name;
  std::function<Bytes(const Bytes&)> apply;
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"cut_to_magic", [](const Bytes& b) { return CutTo(b, 12); }},
      {"cut_in_header", [](const Bytes& b) { return CutTo(b, 40); }},
      {"cut_to_a_third", [](const Bytes& b) { return CutTo(b, b.size() / 3); }},
      {"cut_last_byte", [](const Bytes& b) { return CutTo(b, b.size() - 1); }},
      {"noise_in_header", [](const Bytes& b) { return NoiseOver(b, 4, 64, 7); }},
      {"noise_block_midway",
       [](const Bytes& b) { return NoiseOver(b, b.size() / 2, b.size() / 2 + 512, 11); }},
      {"noise_sprinkled", [](const Bytes& b) { return Sprinkle(b, 13); }},
  };
  return damages;
}

// A good file of one format, as the corpus starts from.
struct Source {
  const char* name;
  const char* extension;
  bool (*make)(const std::string& path);
};

void PrintTo(const Source& source, std::ostream* out) {
  *out << source.name;
}

bool MakeWav(const std::string& path) {
  testmedia::WriteWav(path, 500);
  return true;
}
bool MakeMp3(const std::string& path) {
  return testmedia::WriteEncodedTone(path, "lamemp3enc target=bitrate bitrate=64 cbr=true", 600);
}
bool MakeOgg(const std::string& path) {
  return testmedia::WriteEncodedTone(path, "vorbisenc ! oggmux", 600);
}
bool MakeFlac(const std::string& path) {
  return testmedia::WriteEncodedTone(path, "flacenc", 600);
}
bool MakeMidi(const std::string& path) {
  testmedia::WriteMidi(path);
  return true;
}
bool MakeAvi(const std::string& path) {
  return testmedia::WriteVideo(path);
}

// One damaged copy on a device of its own, and how it fared.
struct Trial {
  enum class Outcome { Refused, Opened, Ended, Failed, Stopped };

  std::string name;
  std::unique_ptr<MediaDevice> device = platform::NewPlaybinDevice();
  std::vector<PlayEnd> ends;
  Outcome outcome = Outcome::Refused;
  std::string detail;
  std::int64_t length = 0;
  std::int64_t position = 0;
  // On the play clock: when the position last moved, and when the play ended.
  qint64 moved_at_ms = 0;
  qint64 ended_at_ms = -1;
};

std::string Describe(const Trial& trial) {
  static const char* const kOutcomes[] = {"refused", "opened", "played to its end",
                                          "failed while playing", "still playing, stopped"};
  return trial.name + ": " + kOutcomes[static_cast<int>(trial.outcome)] + " (" + trial.detail + ")";
}

// Opens the copy, checking the device's promises for an open or a refusal.
void OpenTrial(Trial& trial, const std::string& path) {
  SCOPED_TRACE(trial.name);
  const testmedia::Watchdog watchdog("opening " + path, kHangMs);
  trial.device->on_play_end = [&trial](PlayEnd end) { trial.ends.push_back(end); };
  QElapsedTimer clock;
  clock.start();
  try {
    trial.device->Open(path, {});
  } catch (const EMCIDeviceError& error) {
    EXPECT_LT(clock.elapsed(), kOpenLimitMs);
    EXPECT_TRUE(Readable(error.Message())) << "text: [" << error.Message() << "]";
    EXPECT_FALSE(trial.device->CanPlay());
    EXPECT_EQ(trial.device->Mode(), DeviceMode::NotReady);
    EXPECT_FALSE(trial.device->Play());
    trial.outcome = Trial::Outcome::Refused;
    trial.detail = "after " + std::to_string(clock.elapsed()) + " ms: " + error.Message();
    return;
  }
  EXPECT_LT(clock.elapsed(), kOpenLimitMs);
  EXPECT_EQ(trial.device->Mode(), DeviceMode::Stopped);
  EXPECT_TRUE(trial.device->CanPlay());
  trial.length = trial.device->LengthMs();
  EXPECT_GE(trial.length, 0);
  EXPECT_EQ(trial.device->PositionMs(), 0);
  trial.outcome = Trial::Outcome::Opened;
  trial.detail = "opened in " + std::to_string(clock.elapsed()) + " ms, length " +
                 std::to_string(trial.length) + " ms";
}

bool Playing(const Trial& trial) {
  return trial.outcome == Trial::Outcome::Opened && trial.ends.empty();
}

// One look at a playing copy: its position stays within the file.
void Watch(Trial& trial, qint64 now_ms) {
  const std::int64_t position = trial.device->PositionMs();
  EXPECT_GE(position, 0) << trial.name;
  // The length may grow while playing when the file states none: the
  // position stays within what is known of it.
  EXPECT_LE(position, trial.device->LengthMs()) << trial.name;
  if (position != trial.position) trial.moved_at_ms = now_ms;
  trial.position = position;
}

// After the play: an end or a failure as promised, or a play still going on
// that stops on command.
void Judge(Trial& trial, qint64 now_ms) {
  SCOPED_TRACE(trial.name);
  MediaDevice& device = *trial.device;
  const qint64 played_ms = trial.ended_at_ms >= 0 ? trial.ended_at_ms : now_ms;
  trial.detail += ", at " + std::to_string(device.PositionMs()) + " ms after " +
                  std::to_string(played_ms) + " ms of play";
  if (!trial.ends.empty()) {
    EXPECT_EQ(trial.ends.size(), 1u);
    EXPECT_EQ(device.Mode(), DeviceMode::Stopped);
    if (trial.ends[0] == PlayEnd::Reached) {
      EXPECT_EQ(device.PositionMs(), device.LengthMs());
      trial.outcome = Trial::Outcome::Ended;
      return;
    }
    EXPECT_FALSE(device.CanPlay());
    EXPECT_FALSE(device.Play());
    trial.outcome = Trial::Outcome::Failed;
    return;
  }
  EXPECT_EQ(device.Mode(), DeviceMode::Playing) << "ended without news";
  // GStreamer now and then leaves a damaged stream standing at one position
  // without any message; the device must still obey, which is what counts here.
  if (now_ms - trial.moved_at_ms >= kStallMs) trial.detail += ", stalled without news";
  EXPECT_TRUE(device.Stop());
  EXPECT_EQ(device.Mode(), DeviceMode::Stopped);
  const std::int64_t stopped_at = device.PositionMs();
  testmedia::RunEventsUntil([] { return false; }, 150);
  EXPECT_EQ(device.PositionMs(), stopped_at);
  EXPECT_TRUE(trial.ends.empty());
  trial.outcome = Trial::Outcome::Stopped;
}

// Plays every opened copy at once, so that a file's worth of waiting for ends
// covers them all, then judges each.
void PlayAll(std::vector<Trial>& trials) {
  const testmedia::Watchdog watchdog("playing the damaged copies", kHangMs);
  for (Trial& trial : trials) {
    if (Playing(trial)) {
      EXPECT_TRUE(trial.device->Play()) << trial.name;
    }
  }
  QElapsedTimer clock;
  clock.start();
  testmedia::RunEventsUntil(
      [&] {
        bool any = false;
        for (Trial& trial : trials) {
          if (Playing(trial)) {
            Watch(trial, clock.elapsed());
            any = true;
          } else if (trial.ended_at_ms < 0) {
            trial.ended_at_ms = clock.elapsed();
          }
        }
        return !any;
      },
      static_cast<int>(kLongestGoodMs + kPlayAllowanceMs));
  for (Trial& trial : trials) {
    if (trial.outcome == Trial::Outcome::Opened) Judge(trial, clock.elapsed());
  }
}

// Devices that met bad files are as good as new: a sound opens on each and
// plays to its end, all at once.
void ExpectASoundPlaysOn(const std::vector<MediaDevice*>& devices, const std::string& folder) {
  const std::string path = folder + "/after.wav";
  testmedia::WriteWav(path, 200);
  std::size_t reached = 0;
  for (MediaDevice* device : devices) {
    device->on_play_end = [&reached](PlayEnd end) { reached += end == PlayEnd::Reached; };
    ASSERT_NO_THROW(device->Open(path, {}));
    EXPECT_NEAR(device->LengthMs(), 200, 3);
  }
  for (MediaDevice* device : devices) EXPECT_TRUE(device->Play());
  EXPECT_TRUE(testmedia::RunEventsUntil([&] { return reached == devices.size(); }, 5000));
}

class BadMediaTest : public ::testing::TestWithParam<Source> {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string Path(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }

  QTemporaryDir dir_;
};

TEST_P(BadMediaTest, DamagedCopiesOpenAndEndOrAreRefusedInTime) {
  const Source& source = GetParam();
  const std::string good = Path(std::string("good.") + source.extension);
  if (!source.make(good)) GTEST_SKIP() << "gst-launch-1.0 could not make a " << source.name;
  const Bytes original = testmedia::ReadBytes(good);
  ASSERT_GT(original.size(), 40u);

  std::vector<Trial> trials(Damages().size());
  for (std::size_t i = 0; i < trials.size(); ++i) {
    trials[i].name = std::string(Damages()[i].name) + "." + source.extension;
    const std::string path = Path(trials[i].name);
    testmedia::WriteBytes(path, Damages()[i].apply(original));
    OpenTrial(trials[i], path);
  }
  PlayAll(trials);
  std::vector<MediaDevice*> devices;
  for (const Trial& trial : trials) {
    std::cout << "  " << Describe(trial) << "\n";
    devices.push_back(trial.device.get());
  }
  ExpectASoundPlaysOn(devices, dir_.path().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, BadMediaTest,
    ::testing::Values(Source{"wav", "wav", MakeWav}, Source{"mp3", "mp3", MakeMp3},
                      Source{"ogg", "ogg", MakeOgg}, Source{"flac", "flac", MakeFlac},
                      Source{"midi", "mid", MakeMidi}, Source{"avi", "avi", MakeAvi}),
    [](const auto& info) { return std::string(info.param.name); });

// The calling thread's file system identity, as another user's for the scope:
// root reads any file whatever its mode, nobody does not. Only this thread is
// affected (setfsuid is per thread), and the device opens on its caller's.
class FileIdentityOf {
 public:
  explicit FileIdentityOf(uid_t user) : previous_(::setfsuid(user)) {}
  ~FileIdentityOf() { ::setfsuid(previous_); }
  FileIdentityOf(const FileIdentityOf&) = delete;
  FileIdentityOf& operator=(const FileIdentityOf&) = delete;

 private:
  uid_t previous_;
};

// A file the process may not read. Run as root (as in CI), the open is made
// under nobody's identity, so that the mode means what it says.
TEST(BadMediaUnreadable, FileWithoutReadPermissionIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string readable = dir.filePath("open.wav").toStdString();
  const std::string locked = dir.filePath("locked.wav").toStdString();
  testmedia::WriteWav(readable, 300);
  testmedia::WriteWav(locked, 300);
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);

  // Opened first under the process's own identity: the device then goes from
  // an open file to a refused one, and its sound output is found as usual.
  std::unique_ptr<MediaDevice> device = platform::NewPlaybinDevice();
  ASSERT_NO_THROW(device->Open(readable, {}));
  bool refused = false;
  {
    const testmedia::Watchdog watchdog("the unreadable file", kHangMs);
    const std::optional<FileIdentityOf> nobody =
        ::geteuid() == 0 ? std::make_optional<FileIdentityOf>(65534) : std::nullopt;
    try {
      device->Open(locked, {});
    } catch (const EMCIDeviceError& error) {
      refused = true;
      EXPECT_TRUE(Readable(error.Message())) << error.Message();
    }
  }
  EXPECT_TRUE(refused);
  EXPECT_FALSE(device->CanPlay());
  EXPECT_EQ(device->Mode(), DeviceMode::NotReady);
  ExpectASoundPlaysOn({device.get()}, dir.path().toStdString());
}

// Through the load button: a refused file shows the standard error box once,
// the ticks after it stay quiet, and the next load plays.
TEST(BadMediaForm, RefusedLoadShowsTheErrorBoxAndTheNextLoadPlays) {
  ProgramHarness program;
  platform::services().new_media_device = platform::NewPlaybinDevice;
  program.Start();
  TForm1& form = program.Form();
  const std::string good = program.Folder() + "good.wav";
  testmedia::WriteWav(good, 400);

  struct Refused {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const std::vector<Refused> files = {
      {"empty.wav", [](const std::string& p) { testmedia::WriteBytes(p, {}); }},
      {"folder.mp3", [](const std::string& p) { QDir().mkpath(QString::fromStdString(p)); }},
      {"pipe.wav", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"gone.ogg", [](const std::string&) {}},
      {"words.mid", [](const std::string& p) { testmedia::WriteText(p); }},
      {"riff_only.wav",
       [&good](const std::string& p) {
         testmedia::WriteBytes(p, CutTo(testmedia::ReadBytes(good), 12));
       }},
  };
  for (const Refused& file : files) {
    SCOPED_TRACE(file.name);
    const testmedia::Watchdog watchdog(std::string("loading ") + file.name, kHangMs);
    const std::string path = program.Folder() + file.name;
    file.make(path);
    program.boxes.clear();
    program.picks = {{path, good}};
    program.Click(form.SpeedButton15);
    ASSERT_EQ(program.boxes.size(), 1u);
    EXPECT_TRUE(program.boxes[0].error_icon);
    EXPECT_EQ(program.boxes[0].caption, "Aubade");
    EXPECT_TRUE(Readable(program.boxes[0].text)) << program.boxes[0].text;
    EXPECT_FALSE(form.MediaPlayer1->DeviceOpen());
    program.Tick();
    program.Tick();
    EXPECT_EQ(program.boxes.size(), 1u);
  }

  program.boxes.clear();
  program.picks = {{good}};
  program.Click(form.SpeedButton15);
  EXPECT_TRUE(program.boxes.empty());
  ASSERT_TRUE(form.MediaPlayer1->DeviceOpen());
  EXPECT_TRUE(testmedia::RunEventsUntil(
      [&] { return form.MediaPlayer1->Position() == form.MediaPlayer1->Length(); }, 5000));
  EXPECT_NEAR(form.MediaPlayer1->Length(), 400, 5);
}

}  // namespace

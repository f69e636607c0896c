// The GStreamer device against real files: opening, the end of play as the
// program sees it, seeking, stopping, failures, MIDI and video. It plays into
// the desktop's sound output when a server runs and into a silent sink when not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/media/PlaybinDevice.h"
#include "support/TestMedia.h"

namespace {

using platform::DeviceMode;
using platform::EMCIDeviceError;
using platform::MediaDevice;
using platform::PlayEnd;

constexpr int kEndTimeoutMs = 10000;

// Runs the event loop for `ms` milliseconds, so that queued news is delivered.
void SpinEventLoop(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class PlaybinDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    device_ = platform::NewPlaybinDevice();
    ASSERT_NE(device_, nullptr);
    device_->on_play_end = [this](PlayEnd end) {
      ends_.push_back(end);
      if (loop_) loop_->quit();
    };
  }

  std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }

  std::string Wav(int duration_ms) {
    const std::string path = Path(("tone" + std::to_string(duration_ms) + ".wav").c_str());
    testmedia::WriteWav(path, duration_ms);
    return path;
  }

  // The first end of play delivered from now on, or nothing within the timeout.
  std::optional<PlayEnd> WaitForPlayEnd() {
    const std::size_t seen = ends_.size();
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(kEndTimeoutMs, &loop, &QEventLoop::quit);
    if (ends_.size() == seen) loop.exec();
    loop_ = nullptr;
    if (ends_.size() == seen) return std::nullopt;
    return ends_[seen];
  }

  // Spins the event loop until the position passes `ms`; a sound server may take
  // its time to start a stream, so no fixed wait would do.
  bool WaitForPositionPast(std::int64_t ms) {
    QElapsedTimer clock;
    clock.start();
    while (device_->PositionMs() <= ms) {
      if (clock.elapsed() > kEndTimeoutMs) return false;
      SpinEventLoop(10);
    }
    return true;
  }

  // Plays from where the device stands and expects the end to be reached there.
  void PlayToTheEnd() {
    ASSERT_TRUE(device_->Play());
    EXPECT_EQ(device_->Mode(), DeviceMode::Playing);
    ASSERT_EQ(WaitForPlayEnd(), PlayEnd::Reached);
    EXPECT_EQ(device_->PositionMs(), device_->LengthMs());
    EXPECT_EQ(device_->Mode(), DeviceMode::Stopped);
  }

  QTemporaryDir dir_;
  std::unique_ptr<MediaDevice> device_;
  std::vector<PlayEnd> ends_;
  QEventLoop* loop_ = nullptr;
};

TEST_F(PlaybinDeviceTest, OpenedWavStandsStoppedAtItsStartWithItsLength) {
  device_->Open(Wav(1500), {});

  EXPECT_NEAR(device_->LengthMs(), 1500, 3);
  EXPECT_EQ(device_->PositionMs(), 0);
  EXPECT_EQ(device_->Mode(), DeviceMode::Stopped);
  EXPECT_TRUE(device_->CanPlay());
  EXPECT_FALSE(device_->HasVideo());
  EXPECT_FALSE(device_->SetVideoArea({73, 57}));
}

TEST_F(PlaybinDeviceTest, PlayRunsToTheEndWhereThePositionIsTheLength) {
  device_->Open(Wav(400), {});
  PlayToTheEnd();
  // The end stays put until something moves it.
  SpinEventLoop(100);
  EXPECT_EQ(device_->PositionMs(), device_->LengthMs());
  EXPECT_EQ(ends_.size(), 1u);
}

TEST_F(PlaybinDeviceTest, PlayAtTheEndStartsOver) {
  device_->Open(Wav(300), {});
  PlayToTheEnd();
  PlayToTheEnd();
  EXPECT_EQ(ends_, (std::vector<PlayEnd>{PlayEnd::Reached, PlayEnd::Reached}));
}

TEST_F(PlaybinDeviceTest, SeekLeavesTheDeviceStoppedThereAndPlayGoesOnFromThere) {
  device_->Open(Wav(1500), {});
  ASSERT_TRUE(device_->Seek(1200));
  EXPECT_EQ(device_->PositionMs(), 1200);
  EXPECT_EQ(device_->Mode(), DeviceMode::Stopped);

  ASSERT_TRUE(device_->Play());
  SpinEventLoop(100);
  EXPECT_GE(device_->PositionMs(), 1200);
  EXPECT_EQ(WaitForPlayEnd(), PlayEnd::Reached);
}

TEST_F(PlaybinDeviceTest, SeekWhilePlayingStopsAndBeyondTheEndStopsAtTheEnd) {
  device_->Open(Wav(1500), {});
  ASSERT_TRUE(device_->Play());
  SpinEventLoop(100);
  ASSERT_TRUE(device_->Seek(500));
  EXPECT_EQ(device_->Mode(), DeviceMode::Stopped);
  EXPECT_EQ(device_->PositionMs(), 500);

  ASSERT_TRUE(device_->Seek(99999));
  EXPECT_EQ(device_->PositionMs(), device_->LengthMs());
  SpinEventLoop(100);
  EXPECT_TRUE(ends_.empty()) << "a seek ends the play without news";
}

TEST_F(PlaybinDeviceTest, StopAndPauseKeepThePosition) {
  device_->Open(Wav(1500), {});
  ASSERT_TRUE(device_->Play());
  ASSERT_TRUE(WaitForPositionPast(100));
  ASSERT_TRUE(device_->Pause());
  EXPECT_EQ(device_->Mode(), DeviceMode::Paused);
  const std::int64_t paused_at = device_->PositionMs();
  EXPECT_GT(paused_at, 0);
  SpinEventLoop(200);
  EXPECT_EQ(device_->PositionMs(), paused_at);

  ASSERT_TRUE(device_->Resume());
  EXPECT_EQ(device_->Mode(), DeviceMode::Playing);
  ASSERT_TRUE(WaitForPositionPast(paused_at + 100));
  ASSERT_TRUE(device_->Stop());
  EXPECT_EQ(device_->Mode(), DeviceMode::Stopped);
  const std::int64_t stopped_at = device_->PositionMs();
  EXPECT_GT(stopped_at, paused_at);
  EXPECT_LT(stopped_at, device_->LengthMs());
  SpinEventLoop(200);
  EXPECT_EQ(device_->PositionMs(), stopped_at);
  EXPECT_TRUE(ends_.empty()) << "a stopped play does not end by itself";

  PlayToTheEnd();
}

TEST_F(PlaybinDeviceTest, RelativePathIsAFileInTheWorkingFolder) {
  Wav(200);
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  try {
    device_->Open("tone200.wav", {});
  } catch (const EMCIDeviceError& error) {
    ADD_FAILURE() << error.Message();
  }
  QDir::setCurrent(previous);
  EXPECT_TRUE(device_->CanPlay());
  EXPECT_NEAR(device_->LengthMs(), 200, 3);
}

// A file that cannot play, and the text the device must at least give for it
// (empty: any readable text, as the engine words it).
struct BadFile {
  const char* name;
  void (*make)(const std::string& path);
  const char* message;
};

void PrintTo(const BadFile& file, std::ostream* out) {
  *out << file.name;
}

void MakeText(const std::string& path) {
  testmedia::WriteText(path);
}
void MakeEmpty(const std::string& path) {
  QFile(QString::fromStdString(path)).open(QIODevice::WriteOnly);
}
void MakeFolder(const std::string& path) {
  QDir().mkpath(QString::fromStdString(path));
}
void MakeFifo(const std::string& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}
void MakeNothing(const std::string&) {}

class PlaybinDeviceBadFileTest : public PlaybinDeviceTest,
                                 public ::testing::WithParamInterface<BadFile> {};

TEST_P(PlaybinDeviceBadFileTest, OpenFailsWithReadableTextAndLeavesTheDeviceClosed) {
  const BadFile& bad = GetParam();
  const std::string path = Path(bad.name);
  bad.make(path);

  try {
    device_->Open(path, {});
    FAIL() << "opened " << bad.name;
  } catch (const EMCIDeviceError& error) {
    EXPECT_FALSE(error.Message().empty());
    if (*bad.message) {
      EXPECT_EQ(error.Message(), bad.message);
    }
  }
  EXPECT_FALSE(device_->CanPlay());
  EXPECT_EQ(device_->Mode(), DeviceMode::NotReady);

  // The device is as good as new.
  device_->Open(Wav(200), {});
  EXPECT_TRUE(device_->CanPlay());
}

INSTANTIATE_TEST_SUITE_P(Files, PlaybinDeviceBadFileTest,
                         ::testing::Values(BadFile{"words.mp3", MakeText, ""},
                                           BadFile{"empty.wav", MakeEmpty, ""},
                                           BadFile{"missing.wav", MakeNothing, ""},
                                           BadFile{"folder.wav", MakeFolder, "Not a regular file."},
                                           BadFile{"pipe.wav", MakeFifo, "Not a regular file."}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

TEST_F(PlaybinDeviceTest, NewsOfADestroyedDeviceIsDropped) {
  device_->Open(Wav(100), {});
  ASSERT_TRUE(device_->Play());
  // The end is posted while the event loop is not running, then the device goes.
  QElapsedTimer clock;
  clock.start();
  while (device_->Mode() != DeviceMode::Stopped && clock.elapsed() < kEndTimeoutMs)
    QThread::msleep(5);
  EXPECT_EQ(device_->Mode(), DeviceMode::Stopped);
  EXPECT_EQ(device_->PositionMs(), device_->LengthMs());
  device_.reset();
  SpinEventLoop(200);
  EXPECT_TRUE(ends_.empty());
}

TEST_F(PlaybinDeviceTest, EndHandlerMayDestroyTheDevice) {
  device_->Open(Wav(100), {});
  bool ended = false;
  device_->on_play_end = [this, &ended](PlayEnd) {
    ended = true;
    device_.reset();
  };
  ASSERT_TRUE(device_->Play());
  QElapsedTimer clock;
  clock.start();
  while (!ended && clock.elapsed() < kEndTimeoutMs) SpinEventLoop(20);
  EXPECT_TRUE(ended);
  EXPECT_EQ(device_, nullptr);
}

TEST_F(PlaybinDeviceTest, MidiPlaysThroughTheSoundFont) {
  if (!QFile::exists("/usr/share/sounds/sf2/FluidR3_GM.sf2")) GTEST_SKIP() << "no GM sound font";
  const std::string path = Path("tune.mid");
  testmedia::WriteMidi(path);
  device_->Open(path, {});
  EXPECT_NEAR(device_->LengthMs(), testmedia::kMidiLengthMs, 100);
  EXPECT_FALSE(device_->HasVideo());
  PlayToTheEnd();
}

TEST_F(PlaybinDeviceTest, Mp3WithoutLengthHeaderHasItsLengthOnceOpen) {
  const std::string path = Path("tune.mp3");
  if (!testmedia::WriteMp3(path)) GTEST_SKIP() << "gst-launch-1.0 could not make an MP3";
  device_->Open(path, {});
  EXPECT_NEAR(device_->LengthMs(), testmedia::kMp3LengthMs, 100);
  PlayToTheEnd();
}

// A length header (Xing's) states the length: exact from the open, so a seek
// to it is the end at once, and a play from the start ends there too.
TEST_F(PlaybinDeviceTest, Mp3WithLengthHeaderHasItsExactLengthOnceOpen) {
  const std::string path = Path("stated.mp3");
  if (!testmedia::WriteEncodedTone(path, "lamemp3enc target=bitrate bitrate=64 cbr=true ! xingmux",
                                   testmedia::kMp3LengthMs))
    GTEST_SKIP() << "gst-launch-1.0 could not make an MP3 with a length header";
  device_->Open(path, {});
  const std::int64_t length = device_->LengthMs();
  EXPECT_NEAR(length, testmedia::kMp3LengthMs, 100);
  ASSERT_TRUE(device_->Seek(length));
  EXPECT_EQ(device_->PositionMs(), device_->LengthMs());
  PlayToTheEnd();
  EXPECT_EQ(device_->LengthMs(), length);
}

// The colour of a drawn picture's pixel, as Qt reads it (0xffRRGGBB).
QRgb PixelOf(const platform::VideoFrame& frame, int x, int y) {
  const unsigned char* row = frame.pixels.get() + static_cast<std::ptrdiff_t>(y) * frame.stride;
  QRgb pixel = 0;
  std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
  return pixel | 0xff000000;
}

// Near in each channel: the bars' levels differ with the decoder's range.
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 48 && std::abs(qGreen(a) - qGreen(b)) < 48 &&
         std::abs(qBlue(a) - qBlue(b)) < 48;
}

TEST_F(PlaybinDeviceTest, VideoForAnAreaIsDrawnAtItsSizeAndHandedToTheGuiThread) {
  const std::string path = Path("clip.avi");
  if (!testmedia::WriteVideo(path)) GTEST_SKIP() << "gst-launch-1.0 could not make a video";
  std::vector<platform::VideoFrame> frames;
  bool off_the_gui_thread = false;
  device_->on_video_frame = [&](const platform::VideoFrame& frame) {
    off_the_gui_thread |= QThread::currentThread() != qApp->thread();
    frames.push_back(frame);
  };
  platform::OpenOptions options;
  options.video_area = {73, 57};
  device_->Open(path, options);
  EXPECT_TRUE(device_->HasVideo());
  SpinEventLoop(200);
  ASSERT_EQ(frames.size(), 1u) << "the picture the open stands on";
  PlayToTheEnd();

  EXPECT_FALSE(off_the_gui_thread);
  EXPECT_GT(frames.size(), 5u);  // a slow machine skips pictures, none piles up
  const platform::VideoFrame& last = frames.back();
  ASSERT_NE(last.pixels, nullptr);
  EXPECT_EQ(last.width, 73);
  EXPECT_EQ(last.height, 57);
  EXPECT_GE(last.stride, 73 * 4);
  // The test picture's colour bars, left to right: grey, yellow, cyan, green,
  // magenta, red, blue, each a seventh of the width. Red and blue tell
  // whether the bytes lie as Qt reads them.
  const int y = 57 / 3;
  EXPECT_TRUE(Near(PixelOf(last, 73 * 1 / 14, y), 0xffe0e0e0));
  EXPECT_TRUE(Near(PixelOf(last, 73 * 11 / 14, y), 0xffe00000));
  EXPECT_TRUE(Near(PixelOf(last, 73 * 13 / 14, y), 0xff0000e0));
  EXPECT_TRUE(device_->SetVideoArea({146, 114}));
}

// With no area the video opens a window of its own where there is an X display,
// and goes nowhere without one; either way the program is handed no picture.
TEST_F(PlaybinDeviceTest, VideoWithoutAnAreaDrawsNothingForTheProgram) {
  const std::string path = Path("clip.avi");
  if (!testmedia::WriteVideo(path)) GTEST_SKIP() << "gst-launch-1.0 could not make a video";
  int frames = 0;
  device_->on_video_frame = [&frames](const platform::VideoFrame&) { ++frames; };
  device_->Open(path, {});
  EXPECT_TRUE(device_->HasVideo());
  EXPECT_NEAR(device_->LengthMs(), 1000, 40);
  PlayToTheEnd();
  EXPECT_EQ(frames, 0);
  // The area is taken for the next open.
  EXPECT_TRUE(device_->SetVideoArea({73, 57}));
}

// On X11 the X video sink draws into the window lent to it, and moves into
// another.
TEST_F(PlaybinDeviceTest, VideoForANativeWindowIsDrawnByTheXSink) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display";
  const std::string path = Path("clip.avi");
  if (!testmedia::WriteVideo(path)) GTEST_SKIP() << "gst-launch-1.0 could not make a video";
  QWidget window;
  window.resize(160, 120);
  window.show();
  int frames = 0;
  device_->on_video_frame = [&frames](const platform::VideoFrame&) { ++frames; };
  platform::OpenOptions options;
  options.video_area = {160, 120, window.winId()};
  device_->Open(path, options);
  ASSERT_TRUE(device_->Play());
  QWidget other;
  other.show();
  EXPECT_TRUE(device_->SetVideoArea({73, 57, other.winId()}));
  EXPECT_EQ(WaitForPlayEnd(), PlayEnd::Reached);
  EXPECT_EQ(frames, 0);
}

}  // namespace

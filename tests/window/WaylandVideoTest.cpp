// Video on a Wayland desktop with no X server at all. A headless weston runs
// without XWayland; this test program starts itself again as a native Wayland
// client of it (Qt's wayland platform, no DISPLAY), which loads a moving
// video, clicks it in the play list and plays it. Weston's own screenshots
// must show the pictures change inside the panel, the paused picture be the
// one the panel drew, and nothing of the program outside its window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/media/PlaybinDevice.h"
#include "support/ProgramHarness.h"
#include "support/TestMedia.h"

using Clock = std::chrono::steady_clock;

namespace {

// Set for the client run only: the video it plays.
constexpr const char* kClientVideo = "AUBADE_TEST_WAYLAND_VIDEO";
// Weston's background: pure green, which neither the skin nor the video has.
constexpr QRgb kBackground = 0xff00c000;
constexpr auto kStartTimeout = std::chrono::seconds(20);

// Weston's output as its screenshooter takes it, or a null image.
QImage Screenshot(
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  const QTemporaryDir folder;
  QProcess shooter;
  shooter.setProcessEnvironment(environment);
  shooter.setWorkingDirectory(folder.path());  // it writes its file there
  shooter.start("weston-screenshooter", {});
  if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return {};
  const QStringList shots = QDir(folder.path()).entryList({"*.png"});
  if (shots.isEmpty()) return {};
  return QImage(folder.filePath(shots.front())).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding everything on the screen but the background.
QRect Drawn(const QImage& screen) {
  QRect drawn;
  for (int y = 0; y < screen.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
    for (int x = 0; x < screen.width(); ++x)
      if ((row[x] | 0xff000000) != kBackground) drawn |= QRect(x, y, 1, 1);
  }
  return drawn;
}

// The share of pixels that differ by more than a rounding step.
double ShareDiffering(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 1.0;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
          std::abs(qBlue(p) - qBlue(q)) > 2)
        ++differing;
    }
  return static_cast<double>(differing) / (a.width() * a.height());
}

// The client: the program's form with the real media engine, on Wayland.
class WaylandVideoClient : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv(kClientVideo)) GTEST_SKIP() << "run by WaylandVideo under its compositor";
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    ASSERT_EQ(std::getenv("DISPLAY"), nullptr) << "a native Wayland client has no X display";
  }

  // The part of the form the screen shows: its shape's bounds (the cut
  // pixels are transparent), or the whole form where it has no shape.
  static QRect Shown(const TForm1& form) {
    return form.mask().isEmpty() ? form.rect() : form.mask().boundingRect();
  }
  // The screen once the window stands on it whole, and what of it shows there.
  QImage AwaitScreen(const TForm1& form, QRect* window) {
    QImage screen;
    const auto deadline = Clock::now() + kStartTimeout;
    do {
      QTest::qWait(100);
      screen = Screenshot();
      *window = Drawn(screen);
    } while (window->size() != Shown(form).size() && Clock::now() < deadline);
    return screen;
  }
};

TEST_F(WaylandVideoClient, PlaysAClickedVideoEntryInsideThePanel) {
  ProgramHarness program;
  program.UseRealTimers();
  platform::services().new_media_device = platform::NewPlaybinDevice;
  const std::string video = std::getenv(kClientVideo);
  program.Start();
  TForm1& form = program.Form();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  program.picks = {{video}};
  program.Click(form.SpeedButton15);  // loaded and played, with no panel yet
  program.boxes.clear();              // today's song, which the folder lacks

  QRect window;
  const QImage before = AwaitScreen(form, &window);
  ASSERT_EQ(window.size(), Shown(form).size())
      << "the window is not on the screen whole, or not alone";
  const QPoint origin = window.topLeft() - Shown(form).topLeft();
  const QRect panel(origin + form.Panel1->mapTo(&form, QPoint(0, 0)), form.Panel1->size());
  const QImage face = before.copy(panel);

  TListBox* list = form.ListBox1;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  program.Settle();
  ASSERT_TRUE(program.boxes.empty()) << program.boxes[0].text;
  ASSERT_EQ(form.MediaPlayer1->Display(), form.Panel1);
  form.MediaPlayer1->ClickButton(platform::TMPBtnType::btPlay);
  QTest::qWait(1000);

  const QImage playing = Screenshot();
  EXPECT_EQ(Drawn(playing), window) << "something of the program shows outside its window";
  EXPECT_GT(ShareDiffering(playing.copy(panel), face), 0.5) << "the panel shows no picture";
  QTest::qWait(700);
  const QImage later = Screenshot();
  EXPECT_EQ(Drawn(later), window) << "something of the program shows outside its window";
  EXPECT_GT(ShareDiffering(later.copy(panel), playing.copy(panel)), 0.1)
      << "the panel's picture stands still while the video plays";

  // Paused, the screen shows in the panel's place exactly what it drew.
  form.MediaPlayer1->ClickButton(platform::TMPBtnType::btPause);
  QTest::qWait(500);
  const QImage drawn = form.Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage paused = Screenshot();
  EXPECT_LT(ShareDiffering(paused.copy(panel), drawn), 0.01);
  EXPECT_GT(ShareDiffering(drawn, face), 0.5);
  EXPECT_EQ(form.MediaPlayer1->Mode(), static_cast<int>(platform::DeviceMode::Paused));
}

// Qt's Wayland platform, as the program would load it.
bool WaylandPlatformInstalled() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  return !platforms.entryList({"libqwayland-*.so"}).isEmpty();
}

// A headless weston of the test's own, without XWayland, that lets any client
// take screenshots (--debug), and the client run under it.
class WaylandVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv(kClientVideo)) GTEST_SKIP() << "the client's own run";
    for (const char* tool : {"weston", "weston-screenshooter"})
      if (QStandardPaths::findExecutable(tool).isEmpty())
        GTEST_SKIP() << tool << " is not installed";
    if (!WaylandPlatformInstalled()) GTEST_SKIP() << "Qt's Wayland platform is not installed";
    ASSERT_TRUE(runtime_.isValid());
    socket_ = runtime_.filePath("wayland-video");
    StartWeston();
  }

  void TearDown() override {
    if (weston_.state() == QProcess::NotRunning) return;
    weston_.terminate();
    if (!weston_.waitForFinished(10000)) {
      weston_.kill();
      weston_.waitForFinished();
    }
  }

  void StartWeston() {
    const QString ini = runtime_.filePath("weston.ini");
    std::ofstream(ini.toStdString()) << "[core]\nidle-time=0\n\n[shell]\nbackground-color=0x"
                                     << QString::number(kBackground, 16).toStdString()
                                     << "\npanel-position=none\nlocking=false\n";
    QProcessEnvironment environment = Environment();
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    weston_.setStandardInputFile(QProcess::nullDevice());
    weston_.start("weston",
                  {"--backend=headless-backend.so", "--use-pixman", "--debug", "--width=800",
                   "--height=600", "--socket=" + socket_, "--config=" + ini});
    ASSERT_TRUE(weston_.waitForStarted(5000));
    // Ready once its shell has drawn the background.
    const auto deadline = Clock::now() + kStartTimeout;
    while (Clock::now() < deadline && weston_.state() == QProcess::Running) {
      if (QFile::exists(socket_)) {
        const QImage screen = Screenshot(Environment());
        if (!screen.isNull() && screen.pixel(0, 0) == kBackground) return;
      }
      weston_.waitForFinished(200);
    }
    FAIL() << "weston did not come up:\n" << weston_.readAll().toStdString();
  }

  // This environment, as a native Wayland client of the test's weston sees it.
  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("XAUTHORITY");
    environment.insert("WAYLAND_DISPLAY", socket_);  // a full path: no runtime folder needed
    environment.insert("QT_QPA_PLATFORM", "wayland");
    return environment;
  }

  QTemporaryDir runtime_;  // weston's runtime folder, mode 0700
  QString socket_;
  QProcess weston_;
};

TEST_F(WaylandVideo, AClickedVideoPlaysInsideThePanelAndNowhereElse) {
  const std::string video = runtime_.filePath("moving.avi").toStdString();
  if (!testmedia::WriteMovingVideo(video, 5)) GTEST_SKIP() << "gst-launch-1.0 made no video";
  QProcess client;
  QProcessEnvironment environment = Environment();
  environment.insert(kClientVideo, QString::fromStdString(video));
  client.setProcessEnvironment(environment);
  client.setProcessChannelMode(QProcess::MergedChannels);
  client.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=WaylandVideoClient.*", "--gtest_color=no"});
  ASSERT_TRUE(client.waitForFinished(90000)) << "the client did not end";
  const std::string output = client.readAll().toStdString();
  EXPECT_EQ(client.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
  EXPECT_EQ(weston_.state(), QProcess::Running) << "weston went down";
}

}  // namespace

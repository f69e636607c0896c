// The built program under a Wayland compositor, through XWayland: weston runs
// nested in the test's X display with a background colour the skin never
// uses, and its output is read back from that display. Where the window's
// region cuts, weston's background must show; inside it, the skin; and a drag
// on the bare skin moves the window.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/Shell.h"
#include "support/SkinShape.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kSettleTimeout = std::chrono::seconds(15);
// The bare skin the drag starts on: left of the status label, above the list.
constexpr QPoint kBareSkin{100, 20};

// The absolute upper-left corner of a window on `display`, as xwininfo gives it.
std::optional<QPoint> WindowCorner(const std::string& display, const std::string& id) {
  const std::string info =
      ShellOutput("DISPLAY=" + display + " xwininfo -id " + id + " 2>/dev/null");
  const auto x = info.find("Absolute upper-left X:");
  const auto y = info.find("Absolute upper-left Y:");
  if (x == std::string::npos || y == std::string::npos) return std::nullopt;
  return QPoint(std::atoi(info.c_str() + x + 22), std::atoi(info.c_str() + y + 22));
}

// The first window on `display` that xdotool finds with `query`, waited for.
std::string AwaitWindow(const std::string& display, const std::string& query) {
  const auto deadline = Clock::now() + kStartTimeout;
  while (Clock::now() < deadline) {
    const std::string id =
        ShellOutput("DISPLAY=" + display + " xdotool search " + query + " 2>/dev/null");
    if (!id.empty()) return id.substr(0, id.find('\n'));
    QThread::msleep(100);
  }
  return std::string();
}

// Weston nested in the test's X display, with a runtime folder and a
// configuration of its own, and the program started on its XWayland display
// from the program's own folder (so it stays open as a player).
class WestonWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
    host_ = std::getenv("DISPLAY");
    ASSERT_TRUE(runtime_.isValid());
    StartWeston();
    if (xwayland_.empty()) return;
    output_id_ = AwaitWindow(host_, "--class '^Weston Compositor$'");
    ASSERT_FALSE(output_id_.empty()) << "weston's output window did not appear";
    const std::optional<QPoint> output = WindowCorner(host_, output_id_);
    ASSERT_TRUE(output.has_value());
    output_ = *output;
    StartProgram();
  }

  void TearDown() override {
    Stop(program_);
    Stop(weston_);
  }

  void StartWeston() {
    const QString ini = runtime_.filePath("weston.ini");
    std::ofstream(ini.toStdString())
        << "[core]\nxwayland=true\nidle-time=0\n\n"
        << "[shell]\nbackground-color=0xff00" << QString::number(kBackgroundGreen, 16).toStdString()
        << "00\npanel-position=none\nlocking=false\n";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    environment.remove("WAYLAND_DISPLAY");
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    weston_.setStandardInputFile(QProcess::nullDevice());
    weston_.start("weston", {"--backend=x11-backend.so", "--xwayland", "--width=1024",
                             "--height=768", "--use-pixman", "--config=" + ini});
    if (!weston_.waitForStarted(5000)) GTEST_SKIP() << "weston cannot start: is it installed?";
    // Weston names the X display its XWayland listens on once it is ready.
    const QByteArray mark = "xserver listening on display ";
    const auto deadline = Clock::now() + kStartTimeout;
    while (Clock::now() < deadline && weston_.state() == QProcess::Running) {
      weston_.waitForReadyRead(200);
      log_ += weston_.readAll();
      const int at = log_.indexOf(mark);
      const int end = at < 0 ? -1 : log_.indexOf('\n', at);
      if (end > 0) {
        xwayland_ = log_.mid(at + mark.size(), end - at - mark.size()).trimmed().toStdString();
        return;
      }
    }
    log_ += weston_.readAll();
    if (weston_.state() != QProcess::Running)
      GTEST_SKIP() << "weston cannot start on this machine:\n" << log_.toStdString();
    FAIL() << "weston named no XWayland display:\n" << log_.toStdString();
  }

  void StartProgram() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(xwayland_));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    program_.setProcessEnvironment(environment);
    const QString binary = AUBADE_BINARY;
    program_.setWorkingDirectory(binary.left(binary.lastIndexOf('/')));
    program_.setStandardInputFile(QProcess::nullDevice());
    program_.start(binary, {});
    ASSERT_TRUE(program_.waitForStarted(5000));
    window_id_ =
        AwaitWindow(xwayland_, "--onlyvisible --pid " + std::to_string(program_.processId()) +
                                   " --name '^Aubade$'");
    ASSERT_FALSE(window_id_.empty()) << "no window appeared under weston";
  }

  static void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();  // lets weston stop its XWayland and helpers
    if (!process.waitForFinished(10000)) {
      process.kill();
      process.waitForFinished();
    }
  }

  // The window's corner on weston's output, in the host display's pixels.
  std::optional<QPoint> WindowOnHost() const {
    const std::optional<QPoint> corner = WindowCorner(xwayland_, window_id_);
    if (!corner) return std::nullopt;
    return output_ + *corner;
  }

  QImage Capture() const {
    const QString shot = runtime_.filePath("screen.png");
    ShellOutput("DISPLAY=" + host_ + " import -window root " + shot.toStdString());
    return QImage(shot);
  }

  // Moves the pointer (which weston draws into its output) off the window.
  void ParkPointer(QPoint window) {
    const QRect area(window, QSize(skin_.Width(), skin_.Height()));
    QPoint park = output_ + QPoint(4, 4);
    if (area.adjusted(-40, -40, 40, 40).contains(park)) park = output_ + QPoint(1019, 763);
    Pointer("mousemove " + std::to_string(park.x()) + " " + std::to_string(park.y()));
  }

  void Pointer(const std::string& command) const {
    ShellOutput("DISPLAY=" + host_ + " xdotool " + command);
  }

  // Captures the screen until the window shows its shape where the display
  // says it stands, or the time-out. A window that has just appeared may still
  // be on its way to where weston places it, so where it stands is asked
  // again each time; `where` ends as the place the shape was seen at.
  ShapeCheck AwaitShape(QPoint* where) {
    ShapeCheck check;
    const auto deadline = Clock::now() + kSettleTimeout;
    do {
      const std::optional<QPoint> now = WindowOnHost();
      if (!now) {
        check.first_fault = "the window has no place";
        QThread::msleep(200);
        continue;
      }
      *where = *now;
      ParkPointer(*where);
      const QImage screen = Capture();
      if (screen.isNull()) {
        check.first_fault = "no screenshot";
        continue;
      }
      check = CheckShape(screen, *where, skin_);
      if (check.cut_wrong == 0 && check.skin_wrong == 0) return check;
      QThread::msleep(200);
    } while (Clock::now() < deadline);
    return check;
  }

  // Waits for the window to stand somewhere other than `from`; returns where.
  std::optional<QPoint> AwaitMoveFrom(QPoint from, std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    do {
      const std::optional<QPoint> now = WindowOnHost();
      if (now && *now != from) return now;
      QThread::msleep(50);
    } while (Clock::now() < deadline);
    return std::nullopt;
  }

  QTemporaryDir runtime_;  // XDG_RUNTIME_DIR of weston's own, mode 0700
  std::string host_;       // the X display weston runs in
  std::string xwayland_;   // weston's X display
  std::string output_id_;  // weston's output window on the host display
  QPoint output_;
  std::string window_id_;  // the program's window on weston's X display
  QByteArray log_;
  QProcess weston_;
  QProcess program_;
  Skin skin_;
};

TEST_F(WestonWindowTest, CutPixelsShowTheDesktopAndADragOnBareSkinMovesTheWindow) {
  QPoint start;
  const ShapeCheck shape = AwaitShape(&start);
  ASSERT_EQ(shape.cut_wrong, 0) << shape.first_fault;
  ASSERT_EQ(shape.skin_wrong, 0) << shape.first_fault;

  // Press on bare skin and move in small steps until weston has taken the
  // move over and the window follows.
  QPoint pointer = start + kBareSkin;
  Pointer("mousemove " + std::to_string(pointer.x()) + " " + std::to_string(pointer.y()) +
          " mousedown 1");
  std::optional<QPoint> following;
  for (int step = 0; step < 20 && !following; ++step) {
    pointer += QPoint(6, 4);
    Pointer("mousemove " + std::to_string(pointer.x()) + " " + std::to_string(pointer.y()));
    following = AwaitMoveFrom(start, std::chrono::milliseconds(500));
  }
  ASSERT_TRUE(following.has_value()) << "a drag on the bare skin did not move the window";

  // From here the window keeps to the pointer exactly.
  const QPoint grabbed = *following;
  const QPoint pointer_then = pointer;
  for (int step = 0; step < 8; ++step) {
    pointer += QPoint(10, 5);
    Pointer("mousemove " + std::to_string(pointer.x()) + " " + std::to_string(pointer.y()));
  }
  Pointer("mouseup 1");
  const QPoint expected = grabbed + (pointer - pointer_then);
  const auto deadline = Clock::now() + kSettleTimeout;
  std::optional<QPoint> end = WindowOnHost();
  while (Clock::now() < deadline && end != expected) {
    QThread::msleep(50);
    end = WindowOnHost();
  }
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(*end, expected) << "the window did not keep to the pointer";

  // Moved, it keeps its shape.
  QPoint moved_to = *end;
  const ShapeCheck moved = AwaitShape(&moved_to);
  EXPECT_EQ(moved.cut_wrong, 0) << moved.first_fault;
  EXPECT_EQ(moved.skin_wrong, 0) << moved.first_fault;
  EXPECT_EQ(moved_to, *end) << "the window moved on after the drag";
  EXPECT_EQ(program_.state(), QProcess::Running);
}

}  // namespace

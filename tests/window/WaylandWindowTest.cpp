// The built program as a native Wayland client, on real compositors run
// headless and without XWayland: weston (its headless backend) and sway
// (wlroots), one compositor for each fixture's tests. The program is given
// the compositor's socket and no X display, so its window can only be a
// Wayland one. Sway has no pointer of its own; the tests give its seat one
// (the tests' virtual pointer), and take screenshots with grim.
#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/ProgramFolder.h"
#include "support/ProgramWindow.h"
#include "support/SessionBus.h"
#include "support/Shell.h"
#include "support/SkinShape.h"
#include "support/TestMedia.h"
#include "support/WaylandCompositor.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTimeoutMs = 15000;
// A song longer than any test, for a player that must stay open.
constexpr int kLongMs = 60000;
// Bare skin: left of the status label, above the list.
constexpr QPoint kBareSkin{100, 20};
// The Exit button, in the navigation panel.
constexpr QPoint kExitButton{444, 202};

bool Await(const std::function<bool()>& done, int timeout_ms = kTimeoutMs) {
  return testmedia::RunEventsUntil(done, timeout_ms);
}

// A cut pixel of the skin's top-left corner, away from the outline.
QPoint CutCorner(const Skin& skin) {
  for (int d = 0; d < 20; ++d)
    if (skin.Inside(d + 1, d + 1)) return QPoint(d / 2, d / 2);
  return QPoint(0, 0);
}

// Row `y` of the window's region as the Wayland library logs the program
// adding it to a wl_region: "add(x, y, width, 1)".
QByteArray RowOfTheRegion(const Skin& skin, int y) {
  int first = -1, last = -1;
  for (int x = 0; x < skin.Width(); ++x) {
    if (!skin.Inside(x, y)) continue;
    if (first < 0) first = x;
    last = x;
  }
  return QStringLiteral(".add(%1, %2, %3, 1)").arg(first).arg(y).arg(last - first + 1).toUtf8();
}

// The program started as a native client of `compositor`: from its own
// folder (a player) unless `cwd` says otherwise.
class NativeProgram {
 public:
  NativeProgram(const WaylandCompositor& compositor, QProcessEnvironment base, int song_ms)
      : folder_(AUBADE_BINARY, "aubade-wayland", song_ms),
        environment_(compositor.ClientEnvironment(std::move(base))) {}
  ~NativeProgram() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  bool Start(const std::string& cwd = "", const QStringList& arguments = {}) {
    return StartProgram(process_, folder_.Program().string(),
                        cwd.empty() ? folder_.Path().string() : cwd, environment_, arguments);
  }
  QProcess& Process() { return process_; }
  QProcessEnvironment& Environment() { return environment_; }
  const ProgramFolder& Folder() const { return folder_; }

 private:
  ProgramFolder folder_;
  QProcessEnvironment environment_;
  QProcess process_;
};

// No X display reaches the program: its window is the compositor's own client.
void ExpectNoXDisplay(const QProcessEnvironment& environment) {
  EXPECT_FALSE(environment.contains("DISPLAY"));
  EXPECT_FALSE(environment.contains("QT_QPA_PLATFORM"));
}

// The part of the picture the region keeps.
QRect SkinBounds(const Skin& skin) {
  QRect bounds;
  for (int y = 0; y < skin.Height(); ++y)
    for (int x = 0; x < skin.Width(); ++x)
      if (skin.Inside(x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// What the screenshot shows that is not background: on weston, which tells
// no client where its windows are, the face alone.
std::optional<QRect> FaceIn(const QImage& screen) {
  QRect found;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (!IsBackground(screen.pixel(x, y))) found |= QRect(x, y, 1, 1);
  if (found.isEmpty()) return std::nullopt;
  return found;
}

class WestonNativeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    compositor_ = std::make_unique<WaylandCompositor>(WaylandCompositor::Kind::Weston);
  }
  static void TearDownTestSuite() { compositor_.reset(); }
  void SetUp() override {
    if (!compositor_->Fault().empty()) GTEST_SKIP() << compositor_->Fault();
  }
  static std::unique_ptr<WaylandCompositor> compositor_;
  Skin skin_;
};
std::unique_ptr<WaylandCompositor> WestonNativeTest::compositor_;

TEST_F(WestonNativeTest, TheFaceIsOpaqueAndItsCutsShowTheDesktop) {
  NativeProgram program(*compositor_, QProcessEnvironment::systemEnvironment(), kLongMs);
  ExpectNoXDisplay(program.Environment());
  ASSERT_TRUE(program.Start());
  const QRect face = SkinBounds(skin_);
  std::optional<ShapeCheck> shape;
  std::optional<QRect> seen;
  Await([&] {
    const QImage screen = compositor_->Screenshot();
    seen = FaceIn(screen);
    if (!seen || seen->size() != face.size()) return false;
    shape = CheckShape(screen, seen->topLeft() - face.topLeft(), skin_);
    return shape->cut_wrong == 0 && shape->skin_wrong == 0;
  });
  ASSERT_TRUE(shape.has_value()) << "no window of the face's size appeared; "
                                 << (seen ? std::to_string(seen->width()) + " x " +
                                                std::to_string(seen->height()) + " seen"
                                          : "nothing seen");
  EXPECT_EQ(shape->cut_wrong, 0) << shape->first_fault;
  EXPECT_EQ(shape->skin_wrong, 0) << shape->first_fault;
  EXPECT_EQ(program.Process().state(), QProcess::Running);
}

class SwayNativeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    compositor_ = std::make_unique<WaylandCompositor>(WaylandCompositor::Kind::Sway);
  }
  static void TearDownTestSuite() { compositor_.reset(); }
  void SetUp() override {
    if (!compositor_->Fault().empty()) GTEST_SKIP() << compositor_->Fault();
    if (ShellOutput("command -v grim").empty()) GTEST_SKIP() << "needs grim";
  }

  // The program's window once sway has mapped it where it stays.
  std::optional<WaylandCompositor::Window> AwaitWindow(QProcess& program) {
    std::optional<WaylandCompositor::Window> window;
    Await([&] {
      window = compositor_->WindowOf(program.processId());
      return window && window->rect.width() == skin_.Width() &&
             window->rect.height() == skin_.Height();
    });
    return window;
  }
  QPoint WindowAt(QProcess& program) {
    const auto window = compositor_->WindowOf(program.processId());
    return window ? window->rect.topLeft() : QPoint(-1, -1);
  }
  bool Click(VirtualPointer& pointer, QPoint where) {
    return pointer.MoveTo(where) && pointer.Press() && pointer.Release();
  }

  static std::unique_ptr<WaylandCompositor> compositor_;
  Skin skin_;
};
std::unique_ptr<WaylandCompositor> SwayNativeTest::compositor_;

// The window's shape, its clicks and its drag, on one window: the face is
// opaque and its cuts show the desktop; a click on bare skin is only a click,
// a press on a cut corner is not the window's, a drag from bare skin moves
// the window by the drag, and a click on a button presses it.
TEST_F(SwayNativeTest, TheShapeTheClicksAndTheDragOfANativeWindow) {
  NativeProgram program(*compositor_, QProcessEnvironment::systemEnvironment(), kLongMs);
  ExpectNoXDisplay(program.Environment());
  // The events the program's window receives, as the Wayland library logs them.
  program.Environment().insert("WAYLAND_DEBUG", "client");
  ASSERT_TRUE(program.Start());
  const auto window = AwaitWindow(program.Process());
  ASSERT_TRUE(window.has_value()) << "no window appeared";
  EXPECT_TRUE(window->native) << "not an xdg_shell window";
  EXPECT_EQ(window->app_id, "aubade");
  QPoint origin = window->rect.topLeft();

  ShapeCheck shape;
  Await([&] {
    shape = CheckShape(compositor_->Screenshot(), origin, skin_);
    return shape.cut_wrong == 0 && shape.skin_wrong == 0;
  });
  EXPECT_EQ(shape.cut_wrong, 0) << shape.first_fault;
  EXPECT_EQ(shape.skin_wrong, 0) << shape.first_fault;

  const QByteArray early_log = program.Process().readAllStandardError();
  VirtualPointer pointer(*compositor_, AUBADE_VIRTUAL_POINTER);
  ASSERT_TRUE(pointer.Ready());
  // A click on bare skin takes the focus and moves nothing.
  ASSERT_TRUE(Click(pointer, origin + kBareSkin));
  EXPECT_TRUE(Await([&] { return compositor_->WindowOf(program.Process().processId())->focused; }));
  EXPECT_EQ(WindowAt(program.Process()), origin) << "a click moved the window";

  // The cut pixels are not the window's: the program gives its surface the
  // region, row by row, as its input region, and a click on a cut corner
  // reaches the program no more. (Sway takes such a press as one on the
  // window's border, as it decides, and gives what lies below nothing.)
  EXPECT_NE(early_log.indexOf(RowOfTheRegion(skin_, 0)), -1)
      << "the region's first row was never sent";
  EXPECT_NE(early_log.indexOf(".set_input_region(wl_region@"), -1)
      << "the window has no input region";
  ASSERT_TRUE(Click(pointer, origin + CutCorner(skin_)));
  QThread::msleep(500);
  EXPECT_EQ(program.Process().readAllStandardError().indexOf(".button("), -1)
      << "the window heard a click on a cut corner";
  ASSERT_TRUE(Click(pointer, origin + kBareSkin));
  QByteArray heard;
  EXPECT_TRUE(Await([&] {
    heard += program.Process().readAllStandardError();
    return heard.indexOf(".button(") >= 0;
  })) << "the window heard no click on bare skin: "
      << heard.right(3000).toStdString();
  origin = WindowAt(program.Process());

  // A drag from bare skin: once sway has taken the move over, the window
  // keeps to the pointer.
  QPoint at = origin + kBareSkin;
  ASSERT_TRUE(pointer.MoveTo(at) && pointer.Press());
  std::optional<QPoint> grabbed;
  QPoint pointer_then;
  for (int step = 0; step < 20 && !grabbed; ++step) {
    at += QPoint(6, 4);
    ASSERT_TRUE(pointer.MoveTo(at));
    if (Await([&] { return WindowAt(program.Process()) != origin; }, 500)) {
      grabbed = WindowAt(program.Process());
      pointer_then = at;
    }
  }
  ASSERT_TRUE(grabbed.has_value()) << "a drag on bare skin did not move the window";
  for (int step = 0; step < 8; ++step) {
    at += QPoint(10, 5);
    ASSERT_TRUE(pointer.MoveTo(at));
  }
  ASSERT_TRUE(pointer.Release());
  const QPoint expected = *grabbed + (at - pointer_then);
  EXPECT_TRUE(Await([&] { return WindowAt(program.Process()) == expected; }))
      << "the window stands at " << WindowAt(program.Process()).x() << ", "
      << WindowAt(program.Process()).y() << " after a drag to " << expected.x() << ", "
      << expected.y();
  origin = WindowAt(program.Process());

  // A button takes its click: Exit ends the program.
  ASSERT_TRUE(Click(pointer, origin + kExitButton));
  EXPECT_TRUE(program.Process().waitForFinished(kTimeoutMs)) << "Exit did not end the program";
  EXPECT_EQ(program.Process().exitCode(), 0);
}

// A second start hands its file to the open window and passes on the
// activation token the desktop gave it, which the window presents to the
// compositor as it comes to the front.
TEST_F(SwayNativeTest, ASecondStartHandsOverItsActivationToken) {
  SessionBus bus;
  ASSERT_TRUE(bus.Started()) << "dbus-daemon did not start";
  QProcessEnvironment environment = bus.Environment();
  NativeProgram player(*compositor_, environment, kLongMs);
  // The player's requests to the compositor, as the Wayland library logs them.
  player.Environment().insert("WAYLAND_DEBUG", "client");
  ASSERT_TRUE(player.Start());
  ASSERT_TRUE(AwaitWindow(player.Process()).has_value()) << "no window appeared";

  TestFolder elsewhere("aubade-elsewhere");
  const std::string handed = (elsewhere.Path() / "handed.wav").string();
  testmedia::WriteWav(handed, kLongMs);
  const std::string token = "aubade-test-token-4711";
  NativeProgram second(*compositor_, environment, kLongMs);
  second.Environment().insert("XDG_ACTIVATION_TOKEN", QString::fromStdString(token));
  ASSERT_TRUE(second.Start(elsewhere.Path().string(), {"handed.wav"}));
  ASSERT_TRUE(second.Process().waitForFinished(kTimeoutMs)) << "the second start did not end";
  EXPECT_EQ(second.Process().exitCode(), 0);

  std::string log;
  EXPECT_TRUE(Await([&] {
    log += player.Process().readAllStandardError().toStdString();
    return log.find(".activate(\"" + token + "\"") != std::string::npos;
  })) << "the window never presented the token";
}

// A morning run as a native client: it opens its window, plays today's song
// and closes by itself, as on X11.
TEST_F(SwayNativeTest, AMorningRunPlaysAndCloses) {
  NativeProgram morning(*compositor_, QProcessEnvironment::systemEnvironment(), 1500);
  ASSERT_TRUE(morning.Start("/"));
  EXPECT_TRUE(AwaitWindow(morning.Process()).has_value()) << "no window appeared";
  ASSERT_TRUE(morning.Process().waitForFinished(30000)) << "the morning run did not close";
  EXPECT_EQ(morning.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(morning.Process().exitCode(), 0);
}

}  // namespace

// At scale 2 the face is drawn from the skin drawn at 2, pixel for pixel,
// not from the skin at 1 blown up.
class SwayAtScaleTwoTest : public SwayNativeTest {
 protected:
  static void SetUpTestSuite() {
    compositor_ = std::make_unique<WaylandCompositor>(WaylandCompositor::Kind::Sway, 2);
  }
};

TEST_F(SwayAtScaleTwoTest, TheFaceIsDrawnAtTwo) {
  const QImage at_two =
      QImage(AUBADE_SOURCE_DIR "/assets/skin@2x.bmp").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(at_two.size(), QSize(skin_.Width() * 2, skin_.Height() * 2));
  NativeProgram program(*compositor_, QProcessEnvironment::systemEnvironment(), kLongMs);
  ASSERT_TRUE(program.Start());
  const auto window = AwaitWindow(program.Process());
  ASSERT_TRUE(window.has_value()) << "no window appeared";
  // The header with the name and the sun, which no control covers.
  const QRect header(QPoint(20, 76), QSize(560, 80));
  const QPoint origin = window->rect.topLeft() * 2;
  double same = 0;
  Await([&] {
    const QImage screen = compositor_->Screenshot();
    if (screen.isNull()) return false;
    int equal = 0;
    for (int y = header.top(); y <= header.bottom(); ++y)
      for (int x = header.left(); x <= header.right(); ++x)
        if ((screen.pixel(origin + QPoint(x, y)) & 0xffffff) == (at_two.pixel(x, y) & 0xffffff))
          ++equal;
    same = double(equal) / (header.width() * header.height());
    return same > 0.95;
  });
  EXPECT_GT(same, 0.95) << "the face is not the skin drawn at 2";
}

// The display answer from the environment's variables and what the start-up
// found of Wayland: which platform the window gets, why a Wayland session's
// window goes through XWayland, and whether video has an X display, for each
// way a desktop sets them.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

#include "platform/core/Display.h"
#include "support/TestFolder.h"

namespace {

// Builds environment records by hand for platform::DisplayFor, so the first two tests set no real
// variables. One checks the full answer case by case, the next the wording of the XWayland reason;
// the last leaves DisplayFor aside and tries WaylandFault on a real Unix socket. An empty string
// means a variable that is not set, and the defaults, plugin there and no fault, describe a
// working Wayland side, so a case spells out just what is broken.
platform::DisplayEnvironment Environment(const char* qt_platform, const char* x_display,
                                         const char* wayland_display, bool plugin = true,
                                         const char* fault = "") {
  platform::DisplayEnvironment environment;
  environment.qt_platform = qt_platform;
  environment.x_display = x_display;
  environment.wayland_display = wayland_display;
  environment.wayland_platform = plugin;
  environment.wayland_fault = fault;
  return environment;
}

TEST(Display, AnswerForEachEnvironment) {
  struct Case {
    const char* name;
    platform::DisplayEnvironment environment;
    // Also decides what is expected of the refusal: it is empty exactly when the display is
    // reachable.
    bool reachable;
    const char* platform;  // asked of Qt; "" leaves the user's or Qt's choice
    // The window's platform and the X display are separate answers: with "wayland;xcb" the window
    // is not on X11, yet x_display is true. through_xwayland stands for a non-empty
    // xwayland_reason, expected where Wayland fails and ":0" takes over, but not where the user
    // chose xcb.
    bool window_on_x11, x_display, through_xwayland;
  };
  // With ":0" and "wayland-0" set, the platform is "wayland;xcb"; take the plugin away and it
  // becomes "xcb" with a reason. A platform the user chose leaves it "" and counts as reachable,
  // even xcb without an X display.
  const std::vector<Case> cases = {
      {"nothing set", Environment("", "", ""), false, "", false, false, false},
      {"an X desktop", Environment("", ":0", ""), true, "xcb", true, true, false},
      {"a Wayland desktop with XWayland", Environment("", ":0", "wayland-0"), true, "wayland;xcb",
       false, true, false},
      {"a Wayland desktop alone", Environment("", "", "wayland-0"), true, "wayland", false, false,
       false},
      {"no Wayland plugin, XWayland there", Environment("", ":0", "wayland-0", false), true, "xcb",
       true, true, true},
      {"no Wayland plugin, no X display", Environment("", "", "wayland-0", false), false, "", false,
       false, false},
      {"a compositor that does not answer, XWayland there",
       Environment("", ":0", "wayland-0", true, "refused"), true, "xcb", true, true, true},
      {"a compositor that does not answer, no X display",
       Environment("", "", "wayland-0", true, "refused"), false, "", false, false, false},
      {"Wayland chosen, XWayland there", Environment("wayland", ":0", "wayland-0"), true, "", false,
       true, false},
      {"X11 chosen on a Wayland desktop", Environment("xcb", ":0", "wayland-0"), true, "", true,
       true, false},
      {"X11 chosen without its display", Environment("xcb", "", "wayland-0"), true, "", false,
       false, false},
      {"X11 chosen with options", Environment("xcb:nograb", ":1", ""), true, "", true, true, false},
      {"offscreen needs no display", Environment("offscreen", "", ""), true, "", false, false,
       false},
      {"offscreen beside an X display", Environment("offscreen", ":0", ""), true, "", false, true,
       false},
  };
  for (const Case& c : cases) {
    const platform::Display display = platform::DisplayFor(c.environment);
    EXPECT_EQ(display.reachable, c.reachable) << c.name;
    EXPECT_EQ(display.refusal.empty(), c.reachable) << c.name;
    EXPECT_EQ(display.platform, c.platform) << c.name;
    EXPECT_EQ(display.window_on_x11, c.window_on_x11) << c.name;
    EXPECT_EQ(display.x_display, c.x_display) << c.name;
    EXPECT_EQ(!display.xwayland_reason.empty(), c.through_xwayland) << c.name;
  }
}

// The reason names what is missing, so that the user can mend it.
TEST(Display, ReasonForXWaylandNamesTheMissingPart) {
  EXPECT_NE(platform::DisplayFor(Environment("", ":0", "wayland-0", false))
                .xwayland_reason.find("qt6-wayland"),
            std::string::npos);
  // The fault text must come through into the reason, beside the name of the display that failed.
  const platform::Display refused =
      platform::DisplayFor(Environment("", ":0", "wayland-0", true, "Connection refused"));
  EXPECT_NE(refused.xwayland_reason.find("wayland-0"), std::string::npos);
  EXPECT_NE(refused.xwayland_reason.find("Connection refused"), std::string::npos);
}

// A compositor answers on its socket; a name with nothing listening, or no
// runtime folder to find it in, does not.
TEST(Display, WaylandFaultLooksAtTheCompositorsSocket) {
  TestFolder runtime("display");
  const std::string socket_path = runtime.Path().string() + "/wayland-test";
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // copy() writes no closing NUL; the zeroed address and the byte held back supply it.
  socket_path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  // Once the socket listens, the kernel completes connections into its backlog, so the test needs
  // no accept().
  ASSERT_EQ(listen(listening, 4), 0);

  EXPECT_EQ(platform::WaylandFault("wayland-test", runtime.Path().string()), "");
  // A full path as the display's name needs no runtime folder, while the bare name below fails
  // without one.
  EXPECT_EQ(platform::WaylandFault(socket_path, ""), "");
  EXPECT_NE(platform::WaylandFault("wayland-none", runtime.Path().string()), "");
  EXPECT_NE(platform::WaylandFault("wayland-test", ""), "");
  close(listening);
}

}  // namespace

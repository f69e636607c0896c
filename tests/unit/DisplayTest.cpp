// The display answer from the environment's variables: where the window goes
// and whether video has an X display, for each way a desktop sets them.
#include <gtest/gtest.h>

#include "platform/core/Display.h"

namespace {

TEST(Display, AnswerForEachEnvironment) {
  struct Case {
    const char* name;
    platform::DisplayEnvironment environment;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
    bool reachable, window_on_x11, x_display;
  };
  const std::vector<Case> cases = {
      {"nothing set", {"", "", ""}, false, false, false},
      {"an X desktop", {"", ":0", ""}, true, true, true},
      {"a Wayland desktop with XWayland", {"", ":0", "wayland-0"}, true, true, true},
      {"a Wayland desktop alone", {"", "", "wayland-0"}, true, false, false},
      {"Wayland chosen, XWayland there", {"wayland", ":0", "wayland-0"}, true, false, true},
      {"X11 chosen without its display", {"xcb", "", "wayland-0"}, true, false, false},
      {"X11 chosen with options", {"xcb:nograb", ":1", ""}, true, true, true},
      {"offscreen needs no display", {"offscreen", "", ""}, true, false, false},
      {"offscreen beside an X display", {"offscreen", ":0", ""}, true, false, true},
  };
  for (const Case& c : cases) {
    const platform::Display display = platform::DisplayFor(c.environment);
    EXPECT_EQ(display.reachable, c.reachable) << c.name;
    EXPECT_EQ(display.window_on_x11, c.window_on_x11) << c.name;
    EXPECT_EQ(display.x_display, c.x_display) << c.name;
  }
}

}  // namespace

// The display answer: Qt's X11 and Wayland platforms need their display; other
// platforms (offscreen, vnc) need none and show no X11 window.
#include "platform/core/Display.h"

#include <cstdlib>

namespace platform {

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Display DisplayFor(const DisplayEnvironment& environment) {
  const std::string& platform = environment.qt_platform;
  const bool on_x11 = platform.empty() || StartsWith(platform, "xcb");
  const bool on_wayland = StartsWith(platform, "wayland");
  Display display;
  display.x_display = !environment.x_display.empty();
  display.reachable =
      (on_x11 || on_wayland) ? display.x_display || !environment.wayland_display.empty() : true;
  display.window_on_x11 = on_x11 && display.x_display;
  return display;
}

Display CurrentDisplay() {
  return DisplayFor(
      {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")});
}

}  // namespace platform

// The display answer: on a Wayland session the window is a native Wayland
// one, X11 where there is only an X display (or Wayland cannot be had), and
// a platform the user chose stays; Qt's X11 and Wayland platforms need their
// display, other platforms (offscreen, vnc) need none and show no X11 window.
#include "platform/core/Display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Set once at start-up, read by the controls and the engine's threads.
std::mutex taken_lock;
std::string taken;

std::string PlatformTaken() {
  const std::lock_guard<std::mutex> hold(taken_lock);
  return taken;
}

// The answer where the user named Qt's platform: theirs, as asked.
Display ChosenPlatform(const DisplayEnvironment& environment) {
  const std::string& platform = environment.qt_platform;
  const bool on_x11 = StartsWith(platform, "xcb");
  const bool on_wayland = StartsWith(platform, "wayland");
  Display display;
  display.x_display = !environment.x_display.empty();
  display.reachable =
      (on_x11 || on_wayland) ? display.x_display || !environment.wayland_display.empty() : true;
  if (!display.reachable) display.refusal = "no display for the platform " + platform;
  display.window_on_x11 = on_x11 && display.x_display;
  return display;
}

std::string WhyNotWayland(const DisplayEnvironment& environment) {
  if (!environment.wayland_platform)
    return "Qt's Wayland platform is not installed (package qt6-wayland)";
  return "the Wayland compositor " + environment.wayland_display +
         " does not answer: " + environment.wayland_fault;
}

}  // namespace

Display DisplayFor(const DisplayEnvironment& environment) {
  if (!environment.qt_platform.empty()) return ChosenPlatform(environment);
  Display display;
  display.x_display = !environment.x_display.empty();
  const bool wayland_session = !environment.wayland_display.empty();
  if (wayland_session && environment.wayland_platform && environment.wayland_fault.empty()) {
    display.reachable = true;
    display.platform = display.x_display ? "wayland;xcb" : "wayland";
    return display;
  }
  const std::string why_not_wayland = wayland_session ? WhyNotWayland(environment) : "";
  if (display.x_display) {
    display.reachable = true;
    display.platform = "xcb";
    display.window_on_x11 = true;
    display.xwayland_reason = why_not_wayland;
    return display;
  }
  display.refusal = wayland_session ? why_not_wayland + ", and there is no X display (DISPLAY)"
                                    : "DISPLAY and WAYLAND_DISPLAY are unset";
  return display;
}

std::string WaylandFault(const std::string& wayland_display, const std::string& runtime_folder) {
  std::string path = wayland_display;
  if (path.find('/') == std::string::npos) {
    if (runtime_folder.empty()) return "XDG_RUNTIME_DIR is unset";
    path = runtime_folder + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return "its socket's path " + path + " is too long";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_fd < 0) return std::strerror(errno);
  const bool answered =
      connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  const int error = errno;
  close(socket_fd);
  return answered ? "" : path + ": " + std::strerror(error);
}

void NotePlatformTaken(const std::string& platform) {
  const std::lock_guard<std::mutex> hold(taken_lock);
  taken = platform;
}

Display CurrentDisplay() {
  const std::string platform_taken = PlatformTaken();
  DisplayEnvironment environment;
  environment.qt_platform = platform_taken.empty() ? Variable("QT_QPA_PLATFORM") : platform_taken;
  environment.x_display = Variable("DISPLAY");
  environment.wayland_display = Variable("WAYLAND_DISPLAY");
  return DisplayFor(environment);
}

}  // namespace platform

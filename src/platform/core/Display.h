// The display the program shows its window on, which of Qt's platforms it
// asks for, and whether an X display is at hand for the engine's video: one
// answer, read from the environment, for the start-up, the controls and the
// engine alike.
#pragma once

#include <string>

namespace platform {

// What the answer rests on: the variables as the environment gives them (""
// when unset), and what the start-up found of Wayland.
struct DisplayEnvironment {
  std::string qt_platform;      // QT_QPA_PLATFORM
  std::string x_display;        // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
  // Qt's Wayland platform plugin is installed.
  bool wayland_platform = true;
  // Why the compositor WAYLAND_DISPLAY names does not answer; "" when it does.
  std::string wayland_fault;
};

struct Display {
  // Some display can show the window: else the program refuses to start,
  // and `refusal` says why.
  bool reachable = false;
  std::string refusal;
  // The platform to ask Qt for: on a Wayland session its own, with X11 to
  // fall back on where Qt cannot open it after all; X11 where only an X
  // display is at hand. Empty: the user's choice, or Qt's, stands.
  std::string platform;
  // Why a Wayland session's window goes through XWayland instead, for
  // standard error; empty when it does not.
  std::string xwayland_reason;
  // The program's window is an X11 window (Qt's xcb platform).
  bool window_on_x11 = false;
  // An X display is at hand, where the engine's video may also open a window
  // of its own when no control lends it one.
  bool x_display = false;
};

Display DisplayFor(const DisplayEnvironment& environment);

// Why the Wayland compositor named by `wayland_display` does not take a
// connection (the socket is missing, refuses, ...); "" when it does. A name
// without a slash lies in `runtime_folder` (XDG_RUNTIME_DIR).
std::string WaylandFault(const std::string& wayland_display, const std::string& runtime_folder);

// Notes the platform Qt really took, when it fell back from the one asked
// for; CurrentDisplay answers by it from then on.
void NotePlatformTaken(const std::string& platform);

// The answer for this process's environment, once the start-up has asked
// Qt for its platform: Wayland's plugin and compositor are not looked at.
Display CurrentDisplay();

}  // namespace platform

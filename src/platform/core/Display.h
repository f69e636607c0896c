// The display the program shows its window on, and whether an X display is at
// hand for the engine's video: one answer, read from the environment, for the
// start-up, the controls and the engine alike.
#pragma once

#include <string>

namespace platform {

// The variables the answer rests on, as the environment gives them ("" when unset).
struct DisplayEnvironment {
  std::string qt_platform;      // QT_QPA_PLATFORM
  std::string x_display;        // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
};

struct Display {
  // Some display can show the window: else the program refuses to start.
  bool reachable = false;
  // The program's window is an X11 window (Qt's xcb platform): video is shown
  // in a panel's X11 window, so with an X display at hand the program runs on
  // it (on a Wayland desktop, through XWayland) unless Qt's platform is chosen.
  bool window_on_x11 = false;
  // An X display is at hand, where the engine's video may also open a window
  // of its own when no control lends it one.
  bool x_display = false;
};

Display DisplayFor(const DisplayEnvironment& environment);

// The answer for this process's environment.
Display CurrentDisplay();

}  // namespace platform

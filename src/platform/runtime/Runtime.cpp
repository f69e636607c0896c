// Start-up of the Qt application, refusing politely when no display exists
// (Qt would otherwise abort with a core dump).
#include "platform/runtime/Runtime.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Display.h"
#include "platform/language/Language.h"
#include "platform/media/GstInit.h"
#include "platform/mixer/SystemMixer.h"
#include "platform/runtime/EndOnSignal.h"
#include "platform/runtime/ProductionServices.h"

namespace platform {

Runtime::Runtime(int& argc, char** argv) {
  services() = ProductionServices();
  const Display display = CurrentDisplay();
  if (!display.reachable) {
    std::fprintf(stderr,
                 "aubade: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are "
                 "unset); start it from a desktop session or under Xvfb.\n");
    return;
  }
  // Video is shown in a panel's X11 window, so on a Wayland desktop the
  // program runs through XWayland; a platform chosen by the user stays.
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (display.window_on_x11 && !(chosen && *chosen)) setenv("QT_QPA_PLATFORM", "xcb", 1);
  StartSoundEarly();
  fonts_ready_ = std::async(std::launch::async, WarmFonts);
  app_ = std::make_unique<QApplication>(argc, argv);
  // The desktop's language, before any text is made; English, silently,
  // where the program has no translation for it.
  UseDesktopLanguage();
  // What is left once Qt has taken its own options out, byte for byte: a
  // file's name need not be UTF-8.
  std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  services().start_arguments = [arguments = std::move(arguments)] { return arguments; };
  end_on_signal_ = std::make_unique<EndOnSignal>();
}

Runtime::~Runtime() {
  end_on_signal_.reset();
  DropEarlySystemMixer();
}

// The unit start-up reads the volume and the form's creation opens today's
// song; both wait on the sound server and on libraries to load. Begun here,
// on threads of their own, that work overlaps Qt's start and the building of
// the window, and the song starts sooner. Nothing is read or played early.
void Runtime::StartSoundEarly() {
  OpenSystemMixerEarly();
  StartGstEarly();
}

// Loads fontconfig's configuration and font cache, which Qt's font database
// would otherwise load on the GUI thread when the form first measures text.
// Qt then finds it loaded; on its own thread it overlaps Qt's start.
void Runtime::WarmFonts() {
  FcInit();
}

}  // namespace platform

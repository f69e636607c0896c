// Start-up of the Qt application, refusing politely when no display exists
// (Qt would otherwise abort with a core dump).
#include "platform/runtime/Runtime.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QThread>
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

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Runtime::Runtime(int& argc, char** argv) {
  // Qt takes the first thread that asks for its thread data as the main
  // one; the work begun early on threads of its own must not be first.
  QThread::currentThread();
  services() = ProductionServices();
  const Display display = DisplayOfThisSession();
  if (!display.reachable) {
    std::fprintf(stderr,
                 "aubade: no display to show the window on (%s); start it from a desktop "
                 "session or under Xvfb.\n",
                 display.refusal.c_str());
    return;
  }
  // A platform chosen by the user stays; otherwise a Wayland session gets a
  // native Wayland window, and an X11 session an X11 one, as before.
  if (!display.platform.empty()) setenv("QT_QPA_PLATFORM", display.platform.c_str(), 1);
  if (!display.xwayland_reason.empty())
    std::fprintf(stderr, "aubade: %s; the window runs through XWayland.\n",
                 display.xwayland_reason.c_str());
  StartSoundEarly();
  fonts_ready_ = std::async(std::launch::async, WarmFonts);
  app_ = std::make_unique<QApplication>(argc, argv);
  NoteFallBack(display);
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

// The session's display, with what only a look finds: whether Qt's Wayland
// plugin is installed and the compositor takes a connection. Looked at only
// on a Wayland session where the user chose no platform.
Display Runtime::DisplayOfThisSession() {
  DisplayEnvironment environment;
  environment.qt_platform = Variable("QT_QPA_PLATFORM");
  environment.x_display = Variable("DISPLAY");
  environment.wayland_display = Variable("WAYLAND_DISPLAY");
  if (environment.qt_platform.empty() && !environment.wayland_display.empty()) {
    environment.wayland_platform = WaylandPluginInstalled();
    if (environment.wayland_platform)
      environment.wayland_fault =
          WaylandFault(environment.wayland_display, Variable("XDG_RUNTIME_DIR"));
  }
  return DisplayFor(environment);
}

// Qt falls back to X11 when its Wayland platform cannot start after all; the
// user hears why the window is not native, and the controls and the engine
// hear which platform it is.
void Runtime::NoteFallBack(const Display& display) {
  const QString asked = QString::fromStdString(display.platform).section(';', 0, 0);
  const QString taken = QGuiApplication::platformName();
  if (asked.isEmpty() || asked == taken) return;
  NotePlatformTaken(taken.toStdString());
  std::fprintf(stderr,
               "aubade: Qt could not open its Wayland platform on the compositor %s; the window "
               "runs through XWayland.\n",
               qUtf8Printable(qEnvironmentVariable("WAYLAND_DISPLAY")));
}

// Qt's Wayland platform plugins (wayland, wayland-egl) where Qt looks for
// platforms: its own folder, QT_PLUGIN_PATH's and QT_QPA_PLATFORM_PLUGIN_PATH.
bool Runtime::WaylandPluginInstalled() {
  QStringList folders = {QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms"};
  for (const QString& folder :
       qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
    folders << folder + "/platforms";
  const QString platform_folder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!platform_folder.isEmpty()) folders << platform_folder;
  for (const QString& folder : folders) {
    if (!QDir(folder).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
      return true;
  }
  return false;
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

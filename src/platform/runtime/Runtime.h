// The composition root: the production services put in force, the class
// library's own start-up and finish (the Qt application for the desktop, or a
// clear message when there is no desktop to show a window on), and the work
// begun early on threads of its own.
#pragma once

#include <future>
#include <memory>

class QApplication;

namespace platform {

class EndOnSignal;
struct Display;

class Runtime {
 public:
  Runtime(int& argc, char** argv);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // False when no display could be reached; the reason went to standard error.
  bool Ready() const { return app_ != nullptr; }

 private:
  static Display DisplayOfThisSession();
  static bool WaylandPluginInstalled();
  static void NoteFallBack(const Display& display);
  static void StartSoundEarly();
  static void WarmFonts();

  std::future<void> fonts_ready_;  // waited for after the application has gone
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<EndOnSignal> end_on_signal_;  // made after the application it ends
};

}  // namespace platform

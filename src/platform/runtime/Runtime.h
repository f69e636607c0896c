// The composition root: the production services put in force, the class
// library's own start-up and finish (the Qt application for the desktop, or a
// clear message when there is no desktop to show a window on), and the work
// begun early on threads of its own.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "platform/media/EarlyDevice.h"

class QApplication;

namespace platform {

// The song the program will play first, when it can tell before its window
// exists; asked once the services are in force.
using FindSongAhead = std::function<std::optional<SongAhead>()>;

class Runtime {
 public:
  // With `song_ahead`, the song it names is opened and played ahead, while
  // Qt starts and the window is built, and handed to the first open of it.
  Runtime(int& argc, char** argv, const FindSongAhead& song_ahead = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // False when no display could be reached; the reason went to standard error.
  bool Ready() const { return app_ != nullptr; }

 private:
  static void StartSoundEarly();
  static void WarmFonts();
  void OpenSongAhead(const std::optional<SongAhead>& song);

  std::future<void> fonts_ready_;  // waited for after the application has gone
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<EarlyDevice> song_ahead_;  // released before the application
};

}  // namespace platform

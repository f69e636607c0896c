// Today's song opened ahead: a device made on the GUI thread, opened and
// started on a thread of its own while the window is still being built, and
// handed to the first open of the same file, playing; an open that failed
// hands over its failure instead, so that it is told once. Whatever does not
// match (another file, another wait for the sound server, a file with video)
// is dropped, and that open opens the file itself as always.
#pragma once

#include <exception>
#include <future>
#include <memory>
#include <string>

#include "platform/media/MediaDevice.h"

namespace platform {

// The file to open and play ahead of the window, and whether its open may
// wait for the sound server (as the log-on run's open of today's song does).
struct SongAhead {
  std::string path;
  bool await_sound_server = false;
};

class EarlyDevice {
 public:
  // `device` is made by the caller, on the GUI thread, so that the news it
  // posts goes to that thread's event loop; it is opened on the song (video,
  // if any, shown nowhere) and played on a thread of its own.
  EarlyDevice(std::unique_ptr<MediaDevice> device, SongAhead song);
  // Waits for the thread; a device nobody took is closed here.
  ~EarlyDevice();
  EarlyDevice(const EarlyDevice&) = delete;
  EarlyDevice& operator=(const EarlyDevice&) = delete;

  // The device, open and playing, when it was opened for `path` with the same
  // wait for the sound server and shows no video; null otherwise, and then
  // it is closed. When the open for them failed, throws what it threw. Waits
  // for the thread; answers once, null ever after.
  std::unique_ptr<MediaDevice> Take(const std::string& path, const OpenOptions& options);

 private:
  // What the thread hands back: the device, whether it plays, and what its
  // open threw.
  struct Opened {
    std::unique_ptr<MediaDevice> device;
    bool playing = false;
    std::exception_ptr failure;
  };
  static Opened OpenAndPlay(std::unique_ptr<MediaDevice> device, const std::string& path,
                            const OpenOptions& options);

  std::string path_;
  bool await_sound_server_;
  std::future<Opened> opened_;  // valid until taken
};

}  // namespace platform

// The early open of today's song and its hand-over (see EarlyDevice.h). The
// device has one owner at a time: the thread until it has finished, then
// whoever takes it on the GUI thread.
#include "platform/media/EarlyDevice.h"

#include <utility>

namespace platform {

EarlyDevice::EarlyDevice(std::unique_ptr<MediaDevice> device, SongAhead song)
    : path_(std::move(song.path)), await_sound_server_(song.await_sound_server) {
  OpenOptions options;
  options.await_sound_server = await_sound_server_;
  // Nothing may show before the window that would hold the video.
  options.video_hidden = true;
  opened_ = std::async(std::launch::async, OpenAndPlay, std::move(device), path_, options);
}

EarlyDevice::~EarlyDevice() {
  if (opened_.valid()) opened_.get();  // the device closes on this thread
}

// A file with video waits for its window: it is not played, and the form's
// open makes it anew, shown in its panel.
EarlyDevice::Opened EarlyDevice::OpenAndPlay(std::unique_ptr<MediaDevice> device,
                                             const std::string& path, const OpenOptions& options) {
  Opened opened{std::move(device), false, nullptr};
  try {
    opened.device->Open(path, options);
    opened.playing = !opened.device->HasVideo() && opened.device->Play();
  } catch (...) {
    opened.failure = std::current_exception();  // the same open's failure, told by it
  }
  return opened;
}

std::unique_ptr<MediaDevice> EarlyDevice::Take(const std::string& path,
                                               const OpenOptions& options) {
  if (!opened_.valid()) return nullptr;
  Opened opened = opened_.get();
  if (path != path_ || options.await_sound_server != await_sound_server_) return nullptr;
  if (opened.failure) std::rethrow_exception(opened.failure);
  if (!opened.playing) return nullptr;  // a video: closed here, on the GUI thread
  return std::move(opened.device);
}

}  // namespace platform

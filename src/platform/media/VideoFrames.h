// Video drawn by the program: a sink that scales and converts each picture to
// the video area's size on the engine's streaming thread, and the hand-over of
// the newest one to the GUI thread, which paints it.
#pragma once

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <functional>
#include <mutex>
#include <optional>

#include "platform/media/GstRefs.h"
#include "platform/media/MediaDevice.h"

namespace platform {

// The frames of one device. A streaming thread hands each new picture over
// under the lock, replacing one not yet taken, and asks for a delivery only
// when none was waiting; the GUI thread takes the newest. So a slow GUI thread
// skips pictures and nothing piles up.
class VideoFrames {
 public:
  // `ask_delivery` runs on a streaming thread when a picture waits and none
  // waited before: it must only post the taking on to the GUI thread.
  explicit VideoFrames(std::function<void()> ask_delivery);

  VideoFrames(const VideoFrames&) = delete;
  VideoFrames& operator=(const VideoFrames&) = delete;

  // A video sink for playbin that draws for `area` and hands its pictures
  // here; empty when the engine lacks one of its parts. The sink must be gone
  // (its pipeline at NULL) before this object is.
  GstElementRef NewSink(const VideoArea& area);

  // The newest picture, on the GUI thread; none when none waits.
  std::optional<VideoFrame> Take();

 private:
  static GstFlowReturn OnPreroll(GstAppSink* sink, gpointer data);
  static GstFlowReturn OnSample(GstAppSink* sink, gpointer data);
  void HandOver(GstSample* sample);

  std::function<void()> ask_delivery_;
  std::mutex mutex_;
  std::optional<VideoFrame> waiting_;  // guarded by mutex_
};

}  // namespace platform

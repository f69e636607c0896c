// The owner of one playbin pipeline and of everything it holds on it.
#pragma once

#include <gst/gst.h>

#include "platform/media/GstRefs.h"

namespace platform {

// Owns one playbin, its bus and the bus's sync handler, and gives them all back
// in one place: the pipeline goes to NULL (which stops its streaming threads)
// before the handler is removed and the references are dropped, so the handler
// is never called once the destructor has returned.
class PlaybinPipeline {
 public:
  using SyncHandler = GstBusSyncReply (*)(GstBus* bus, GstMessage* message, gpointer data);

  // Makes the playbin and installs `handler`, called with `data` on whichever
  // thread posts a message. Throws EMCIDeviceError when playbin is missing.
  PlaybinPipeline(SyncHandler handler, gpointer data);
  ~PlaybinPipeline();

  PlaybinPipeline(const PlaybinPipeline&) = delete;
  PlaybinPipeline& operator=(const PlaybinPipeline&) = delete;

  GstElement* Element() const { return playbin_.get(); }
  GstBus* Bus() const { return bus_.get(); }

 private:
  GstElementRef playbin_;
  GstBusRef bus_;  // given back before the playbin
};

}  // namespace platform

// The owner of one playbin pipeline and of everything it holds on it.
#pragma once

#include <gst/gst.h>

namespace platform {

// Owns one playbin, its bus and the bus's sync handler, and gives them all back
// in one place: the pipeline goes to NULL (which stops its streaming threads)
// before the handler is removed and the references are dropped, so the handler
// is never called once the destructor has returned.
class GstPipeline {
 public:
  using SyncHandler = GstBusSyncReply (*)(GstBus* bus, GstMessage* message, gpointer data);

  // Makes the playbin and installs `handler`, called with `data` on whichever
  // thread posts a message. Throws EMCIDeviceError when playbin is missing.
  GstPipeline(SyncHandler handler, gpointer data);
  ~GstPipeline();

  GstPipeline(const GstPipeline&) = delete;
  GstPipeline& operator=(const GstPipeline&) = delete;

  GstElement* Element() const { return playbin_; }
  GstBus* Bus() const { return bus_; }

 private:
  GstElement* playbin_ = nullptr;
  GstBus* bus_ = nullptr;
};

}  // namespace platform

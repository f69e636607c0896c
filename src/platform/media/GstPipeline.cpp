// Acquiring and releasing the pipeline's references, in that order and back.
#include "platform/media/GstPipeline.h"

#include "platform/core/Exception.h"
#include "platform/media/GstRefs.h"

namespace platform {

// Holds two references as plain pointers, the playbin's and its bus's, which the destructor drops.
// A missing playbin throws before either is taken, and as the destructor does not run then,
// nothing is left to release.
GstPipeline::GstPipeline(SyncHandler handler, gpointer data) {
  GstElementRef playbin = MakeElement("playbin");
  if (!playbin) throw EMCIDeviceError("The media engine has no playbin element.");
  playbin_ = playbin.release();
  bus_ = gst_element_get_bus(playbin_);
  gst_bus_set_sync_handler(bus_, handler, data, nullptr);
}

GstPipeline::~GstPipeline() {
  gst_element_set_state(playbin_, GST_STATE_NULL);
  gst_bus_set_sync_handler(bus_, nullptr, nullptr, nullptr);
  gst_object_unref(bus_);
  gst_object_unref(playbin_);
}

}  // namespace platform

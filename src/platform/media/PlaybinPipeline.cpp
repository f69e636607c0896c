// Acquiring and releasing the pipeline's references, in that order and back.
#include "platform/media/PlaybinPipeline.h"

#include "platform/core/Exception.h"
#include "platform/media/GstRefs.h"

namespace platform {

PlaybinPipeline::PlaybinPipeline(SyncHandler handler, gpointer data)
    : playbin_(MakeElement("playbin")) {
  if (!playbin_)
    throw EMCIDeviceError(
        ErrorWords(TranslateLater("Errors", "The media engine has no playbin element.")));
  bus_.reset(gst_element_get_bus(playbin_.get()));
  gst_bus_set_sync_handler(bus_.get(), handler, data, nullptr);
}

// The references go after this body, the bus's first.
PlaybinPipeline::~PlaybinPipeline() {
  gst_element_set_state(playbin_.get(), GST_STATE_NULL);
  gst_bus_set_sync_handler(bus_.get(), nullptr, nullptr, nullptr);
}

}  // namespace platform

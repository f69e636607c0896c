// GStreamer's one-time start-up. A failure is remembered so that each later
// open reports the same reason instead of trying again.
#include "platform/media/GstInit.h"

#include <gst/gst.h>

#include <mutex>
#include <string>

#include "platform/core/Exception.h"
#include "platform/media/GstRefs.h"

namespace platform {

namespace {

// MP3 is the common case, and its decoders all rank alike, so the choice would
// fall by name to libav's, whose library takes a tenth of a second to load on
// the first open. mpg123's decoder is as good and loads at once.
void PreferMpg123() {
  GstPluginFeature* decoder = gst_registry_lookup_feature(gst_registry_get(), "mpg123audiodec");
  if (!decoder) return;
  gst_plugin_feature_set_rank(decoder, GST_RANK_PRIMARY);
  gst_object_unref(decoder);
}

// The reason GStreamer could not start, or empty when it runs.
std::string StartGst() {
  GError* error = nullptr;
  if (gst_init_check(nullptr, nullptr, &error)) {
    PreferMpg123();
    return {};
  }
  const GErrorRef owned(error);
  const std::string reason = owned && owned->message ? owned->message : "Unknown error code";
  return "The media engine could not start: " + reason;
}

}  // namespace

void EnsureGstInit() {
  static std::once_flag once;
  static std::string failure;
  std::call_once(once, [] { failure = StartGst(); });
  if (!failure.empty()) throw EMCIDeviceError(failure);
}

}  // namespace platform

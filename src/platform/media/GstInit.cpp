// GStreamer's one-time start-up. A failure is remembered so that each later
// open reports the same reason instead of trying again.
#include "platform/media/GstInit.h"

#include <gst/gst.h>

#include <mutex>
#include <string>

#include "platform/core/Exception.h"

namespace platform {

namespace {

// The reason GStreamer could not start, or empty when it runs.
std::string StartGst() {
  GError* error = nullptr;
  if (gst_init_check(nullptr, nullptr, &error)) return {};
  std::string reason = error && error->message ? error->message : "Unknown error code";
  if (error) g_error_free(error);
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

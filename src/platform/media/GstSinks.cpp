// Sink choice. Each kind is tried once per process, by bringing one candidate
// to READY (which is where a sink connects to its server or opens its device),
// and remembered; later opens only create the element, which is cheap.
#include "platform/media/GstSinks.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace platform {

namespace {

constexpr const char* kSilentSink = "fakesink";

bool OpensAtReady(const char* factory) {
  GstElementRef probe = MakeElement(factory);
  if (!probe) return false;
  const bool opened =
      gst_element_set_state(probe.get(), GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
  gst_element_set_state(probe.get(), GST_STATE_NULL);
  return opened;
}

const char* FirstThatOpens(std::initializer_list<const char*> candidates) {
  for (const char* factory : candidates) {
    if (OpensAtReady(factory)) return factory;
  }
  return kSilentSink;
}

bool HasXDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// A fakesink that renders against the clock like a real output would.
GstElementRef NewSilentSink() {
  GstElementRef sink = MakeElement(kSilentSink);
  if (sink) g_object_set(sink.get(), "sync", TRUE, nullptr);
  return sink;
}

GstElementRef NewSink(const char* factory) {
  return std::strcmp(factory, kSilentSink) == 0 ? NewSilentSink() : MakeElement(factory);
}

}  // namespace

GstElementRef NewAudioSink() {
  static const char* const factory = FirstThatOpens({"pulsesink", "alsasink"});
  return NewSink(factory);
}

GstElementRef NewVideoSink() {
  static const char* const factory =
      HasXDisplay() ? FirstThatOpens({"xvimagesink", "ximagesink"}) : kSilentSink;
  return NewSink(factory);
}

}  // namespace platform

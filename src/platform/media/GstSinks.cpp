// Sink choice. The audio output is tried once per process, by bringing one
// candidate to READY (which is where a sink connects to its server or opens its
// device), and remembered; later opens only create the element, which is cheap.
// The video output is left to playbin, which makes an autovideosink only when a
// file really has video, so that opening a song never pays for probing X. (An
// autovideosink handed to playbin up front would be probed on every open.)
#include "platform/media/GstSinks.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <string>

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

// Leaves autovideosink only the X sinks, xvimagesink first, then ximagesink.
// Any other candidate it would try: a GL sink starts a GL context for each file
// (slow under software rendering), a KMS sink takes the screen from under the
// desktop, and DirectFB's brings down the process when it finds no screen.
void KeepAutoVideoSinkOnX() {
  GList* sinks = gst_element_factory_list_get_elements(
      GST_ELEMENT_FACTORY_TYPE_SINK | GST_ELEMENT_FACTORY_TYPE_MEDIA_VIDEO, GST_RANK_MARGINAL);
  for (GList* item = sinks; item; item = item->next) {
    auto* feature = static_cast<GstPluginFeature*>(item->data);
    const std::string name = gst_plugin_feature_get_name(feature);
    if (name != "xvimagesink" && name != "ximagesink") {
      gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    }
  }
  gst_plugin_feature_list_free(sinks);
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

namespace {

std::mutex audio_mutex;
const char* audio_factory = nullptr;  // the output found, once looked for

const char* FindAudioOutput() {
  return FirstThatOpens({"pulsesink", "alsasink"});
}

}  // namespace

const char* ChooseAudioSink() {
  const std::lock_guard<std::mutex> lock(audio_mutex);
  if (!audio_factory) audio_factory = FindAudioOutput();
  return audio_factory;
}

bool RefindAudioSink() {
  const char* found = FindAudioOutput();
  const std::lock_guard<std::mutex> lock(audio_mutex);
  const bool changed = !audio_factory || std::strcmp(found, audio_factory) != 0;
  audio_factory = found;
  return changed;
}

GstElementRef NewAudioSink() {
  return NewSink(ChooseAudioSink());
}

GstElementRef NewVideoSink() {
  if (!HasXDisplay()) return NewSilentSink();
  static std::once_flag ranks_set;
  std::call_once(ranks_set, KeepAutoVideoSinkOnX);
  return {};  // playbin makes an autovideosink when, and only when, there is video
}

}  // namespace platform

// Sink choice. An audio output is tried by bringing one candidate to READY
// (which is where a sink connects to its server or opens its device). The sound
// server, once found, is remembered, and later opens only create the element,
// which is cheap; the card or the silent sink is only a stand-in, tried again
// at every open. At log-on the server must also have an output to play into,
// which its connected sink is asked.
// The video output is left to playbin, which makes an autovideosink only when a
// file really has video, so that opening a song never pays for probing X. (An
// autovideosink handed to playbin up front would be probed on every open.)
#include "platform/media/GstSinks.h"

#include <cstring>
#include <mutex>
#include <string>

#include "platform/core/Display.h"
#include "platform/core/Logging.h"

namespace platform {

namespace {

constexpr const char* kSilentSink = "fakesink";
constexpr const char* kServerSink = "pulsesink";  // PulseAudio, or PipeWire's PulseAudio service
// The null sink a server makes while it has no other (module-always-sink, in
// PulseAudio and in PipeWire's PulseAudio service alike): no output at all.
constexpr const char* kServerStandIn = "auto_null";

bool IsServer(const char* factory) {
  return factory && std::strcmp(factory, kServerSink) == 0;
}

// How the sound server knows the stream: as music (its role policy pauses
// music for a call, and only a stream with a role is asked), and by the
// program's name and icon, which the desktop's sound settings show.
void DescribeStream(GstElement* server_sink) {
  const GstStructureRef properties(
      gst_structure_new("props", "media.role", G_TYPE_STRING, "music", "application.name",
                        G_TYPE_STRING, "Aubade", "application.id", G_TYPE_STRING, "aubade",
                        "application.icon_name", G_TYPE_STRING, "aubade", nullptr));
  g_object_set(server_sink, "stream-properties", properties.get(), nullptr);
}

// An output element; the server's sink describes its stream before it has one.
GstElementRef MakeSink(const char* factory) {
  GstElementRef sink = MakeElement(factory);
  if (sink && IsServer(factory)) DescribeStream(sink.get());
  return sink;
}

// One candidate brought to READY, where it is connected to its server or
// holds its device; empty when it does not open there.
GstElementRef OpenedAtReady(const char* factory) {
  GstElementRef probe = MakeSink(factory);
  if (!probe) return {};
  if (gst_element_set_state(probe.get(), GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) return probe;
  gst_element_set_state(probe.get(), GST_STATE_NULL);
  return {};
}

void Close(GstElementRef& sink) {
  if (sink) gst_element_set_state(sink.get(), GST_STATE_NULL);
  sink.reset();
}

bool OpensAtReady(const char* factory) {
  GstElementRef probe = OpenedAtReady(factory);
  const bool opened = probe != nullptr;
  Close(probe);
  return opened;
}

// Leaves autovideosink only the X sinks, xvimagesink first, then ximagesink.
// Any other candidate it would try: a GL sink starts a GL context for each file
// (slow under software rendering), a KMS sink takes the screen from under the
// desktop, and DirectFB's brings down the process when it finds no screen.
void KeepAutoVideoSinkOnX() {
  const GstFeatureListRef sinks(gst_element_factory_list_get_elements(
      GST_ELEMENT_FACTORY_TYPE_SINK | GST_ELEMENT_FACTORY_TYPE_MEDIA_VIDEO, GST_RANK_MARGINAL));
  for (const GList* item = sinks.get(); item; item = item->next) {
    auto* feature = static_cast<GstPluginFeature*>(item->data);
    const std::string name = gst_plugin_feature_get_name(feature);
    if (name != "xvimagesink" && name != "ximagesink") {
      gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    }
  }
}

// A fakesink that renders against the clock like a real output would.
GstElementRef NewSilentSink() {
  GstElementRef sink = MakeElement(kSilentSink);
  if (sink) g_object_set(sink.get(), "sync", TRUE, nullptr);
  return sink;
}

GstElementRef NewSink(const char* factory) {
  return std::strcmp(factory, kSilentSink) == 0 ? NewSilentSink() : MakeSink(factory);
}

}  // namespace

namespace {

constexpr const char* kCardSink = "alsasink";

// The early probe's server sink, left connected at READY for the first open
// to play into, which spares that open a second connection to the server.
// Closed before it is let go, as GStreamer asks of every element.
struct ReadyServerSink {
  GstElementRef element;
  ~ReadyServerSink() { Close(element); }
};

std::mutex audio_mutex;
const char* audio_factory = nullptr;  // the output found last, once looked for
ReadyServerSink ready_server_sink;    // guarded by audio_mutex

// Leaves a connected server sink for the next open, in place of any older one.
void KeepReadyServerSink(GstElementRef sink) {
  const std::lock_guard<std::mutex> lock(audio_mutex);
  Close(ready_server_sink.element);
  ready_server_sink.element = std::move(sink);
}

// The server's sink, else the card's, else the silent one. With `kept`, a
// server sink that opened is handed over still connected instead of closed.
const char* FindAudioOutput(GstElementRef* kept = nullptr) {
  const gint64 started_us = g_get_monotonic_time();
  const char* found = kSilentSink;
  if (GstElementRef server = OpenedAtReady(kServerSink)) {
    if (kept)
      *kept = std::move(server);
    else
      Close(server);
    found = kServerSink;
  } else if (OpensAtReady(kCardSink)) {
    found = kCardSink;
  }
  qCDebug(MediaLog, "audio output: %s (looked for in %lld ms)", found,
          static_cast<long long>((g_get_monotonic_time() - started_us) / 1000));
  return found;
}

void Remember(const char* factory) {
  const std::lock_guard<std::mutex> lock(audio_mutex);
  audio_factory = factory;
}

// The output for an open: the sound server once found is kept; anything less
// is looked for again, so that a server that came up since is used and the
// silent sink never sticks while a real output exists.
const char* AudioOutputForOpen() {
  {
    const std::lock_guard<std::mutex> lock(audio_mutex);
    if (IsServer(audio_factory)) return audio_factory;
  }
  const char* found = FindAudioOutput();
  Remember(found);
  return found;
}

// The connected sink the probe left, when there is one still unused.
GstElementRef TakeReadyServerSink() {
  const std::lock_guard<std::mutex> lock(audio_mutex);
  return std::move(ready_server_sink.element);
}

// The description of the sink named `device` (the server's default sink when
// null), asked over a connected server sink's own connection; empty when there
// is no such sink. The sink plays into the default again afterwards.
std::string DescribedSink(GstElement* server_sink, const char* device) {
  g_object_set(server_sink, "device", device, nullptr);
  gchar* description = nullptr;
  g_object_get(server_sink, "device-name", &description, nullptr);
  g_object_set(server_sink, "device", nullptr, nullptr);
  const GCharsRef owned(description);
  return owned ? owned.get() : "";
}

// Whether the server a connected sink reaches has an output to play into: a
// default sink, and no null stand-in (which the server keeps only while it
// has no other sink). PipeWire's service answers as soon as it runs, on that
// stand-in, while its session manager is still making the sound cards'
// sinks; a stream made then is never heard.
// No question follows one that found a sink: pulsesink frees the answer it
// keeps at each question, and keeps the freed one when the next finds none.
bool HasOutput(GstElement* server_sink) {
  if (!DescribedSink(server_sink, kServerStandIn).empty()) return false;
  return !DescribedSink(server_sink, nullptr).empty();
}

// One look for the server at log-on: its sink, connected, when the server
// answers and has an output. The early probe's connection is asked first; it
// may have been made before the outputs were, or to a server gone since.
GstElementRef ServerSinkWithOutput(bool& answered) {
  if (GstElementRef early = TakeReadyServerSink()) {
    if (HasOutput(early.get())) {
      answered = true;
      return early;
    }
    Close(early);
  }
  GstElementRef sink = OpenedAtReady(kServerSink);
  if (!sink) return {};
  answered = true;
  if (HasOutput(sink.get())) return sink;
  Close(sink);
  return {};
}

}  // namespace

const char* ChooseAudioSink() {
  const std::lock_guard<std::mutex> lock(audio_mutex);
  if (!audio_factory) audio_factory = FindAudioOutput(&ready_server_sink.element);
  return audio_factory;
}

bool RefindAudioSink() {
  GstElementRef stale = TakeReadyServerSink();  // its server may be the one that went
  Close(stale);
  GstElementRef ready;
  const char* found = FindAudioOutput(&ready);
  if (ready) KeepReadyServerSink(std::move(ready));
  const std::lock_guard<std::mutex> lock(audio_mutex);
  const bool changed = !audio_factory || std::strcmp(found, audio_factory) != 0;
  audio_factory = found;
  return changed;
}

GstElementRef NewAudioSink() {
  const char* factory = AudioOutputForOpen();
  if (IsServer(factory)) {
    if (GstElementRef ready = TakeReadyServerSink()) return ready;
  }
  return NewSink(factory);
}

GstElementRef AwaitServerSink(SoundServerWait& wait) {
  GstElementRef sink = wait.Await(ServerSinkWithOutput);
  if (sink) Remember(kServerSink);
  return sink;
}

GstElementRef NewSilentAudioSink() {
  return NewSilentSink();
}

GstElementRef NewVideoSink() {
  if (!CurrentDisplay().x_display) return NewSilentSink();
  static std::once_flag ranks_set;
  std::call_once(ranks_set, KeepAutoVideoSinkOnX);
  return {};  // playbin makes an autovideosink when, and only when, there is video
}

}  // namespace platform

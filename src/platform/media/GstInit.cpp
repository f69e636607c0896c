// GStreamer's one-time start-up. A failure is remembered so that each later
// open reports the same reason instead of trying again.
#include "platform/media/GstInit.h"

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <future>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/Exception.h"
#include "platform/media/GstRefs.h"
#include "platform/media/GstSinks.h"

namespace platform {

namespace {

// MP3 is the common case, and its decoders all rank alike, so the choice would
// fall by name to libav's, whose library takes a tenth of a second to load on
// the first open. mpg123's decoder is as good and loads at once.
void PreferMpg123() {
  const GstPluginFeatureRef decoder(
      gst_registry_lookup_feature(gst_registry_get(), "mpg123audiodec"));
  if (decoder) gst_plugin_feature_set_rank(decoder.get(), GST_RANK_PRIMARY);
}

// The reason GStreamer could not start, or nothing when it runs.
std::optional<ErrorWords> StartGst() {
  GError* error = nullptr;
  if (gst_init_check(nullptr, nullptr, &error)) {
    gst_pb_utils_init();  // the words for what a file needs and the engine lacks
    PreferMpg123();
    return std::nullopt;
  }
  const GErrorRef owned(error);
  const ErrorWords reason = owned && owned->message ? ErrorWords(std::string(owned->message))
                                                    : ErrorWords(kUnknownErrorText);
  return ErrorWords(TranslateLater("Errors", "The media engine could not start: %1"), {reason});
}

// The plugins every playbin of an audio file loads, whatever the format:
// loading one runs its start-up, which for the type finders means parsing
// the caps of some hundred formats.
void LoadCommonPlugins() {
  for (const char* name : {"coreelements", "playback", "typefindfunctions", "audioconvert",
                           "audioresample", "volume"}) {
    const GstPluginRef loaded(gst_plugin_load_by_name(name));
  }
}

// playbin sorts and picks its decoders and sinks by their pads' caps, which
// GStreamer parses from text the first time anyone asks; asking here does it
// ahead, for every element playbin may weigh.
void ParseElementCaps() {
  const GstFeatureListRef factories(gst_element_factory_list_get_elements(
      GST_ELEMENT_FACTORY_TYPE_DECODABLE | GST_ELEMENT_FACTORY_TYPE_AUDIOVIDEO_SINKS,
      GST_RANK_MARGINAL));
  for (const GList* item = factories.get(); item; item = item->next) {
    auto* factory = static_cast<GstElementFactory*>(item->data);
    for (const GList* pad = gst_element_factory_get_static_pad_templates(factory); pad;
         pad = pad->next) {
      const GstCapsRef parsed(
          gst_static_pad_template_get_caps(static_cast<GstStaticPadTemplate*>(pad->data)));
    }
  }
}

// The early start: GStreamer, then what the first open would otherwise do
// itself on the GUI thread. None of it changes what the open does.
std::optional<ErrorWords> StartGstAndReady() {
  std::optional<ErrorWords> failure = StartGst();
  if (failure) return failure;
  ChooseAudioSink();
  LoadCommonPlugins();
  ParseElementCaps();
  return failure;
}

// GStreamer's start-up, shared by the early start and every open: run once,
// its outcome kept for all.
struct EngineStartup {
  std::mutex mutex;
  std::shared_future<std::optional<ErrorWords>> failure;  // nothing once GStreamer runs
};

EngineStartup& SharedEngineStartup() {
  static EngineStartup startup;
  return startup;
}

}  // namespace

void StartGstEarly() {
  EngineStartup& startup = SharedEngineStartup();
  const std::lock_guard<std::mutex> lock(startup.mutex);
  if (!startup.failure.valid())
    startup.failure = std::async(std::launch::async, StartGstAndReady).share();
}

void EnsureGstInit() {
  EngineStartup& startup = SharedEngineStartup();
  std::shared_future<std::optional<ErrorWords>> failure;
  {
    const std::lock_guard<std::mutex> lock(startup.mutex);
    // Without an early start, the first caller starts it here, once.
    if (!startup.failure.valid())
      startup.failure = std::async(std::launch::deferred, StartGst).share();
    failure = startup.failure;
  }
  if (failure.get()) throw EMCIDeviceError(*failure.get());
}

}  // namespace platform

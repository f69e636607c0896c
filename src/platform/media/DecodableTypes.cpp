// The media types the installed demuxers, parsers and decoders accept.
#include "platform/media/DecodableTypes.h"

#include <gst/gst.h>

#include <exception>
#include <set>

#include "platform/media/GstInit.h"
#include "platform/media/GstRefs.h"

namespace platform {

namespace {

// The engine's own names for the dialog's kinds (WAV, MIDI, AVI) and the
// other names desktops give the same files.
const char* const kWellKnownTypes[] = {"audio/wav",    "audio/x-wav",     "audio/midi",
                                       "audio/x-midi", "video/x-msvideo", "video/avi"};

bool IsMediaType(const std::string& name) {
  const bool audio_or_video = name.rfind("audio/", 0) == 0 || name.rfind("video/", 0) == 0;
  return (audio_or_video && name != "audio/x-raw" && name != "video/x-raw") ||
         name == "application/ogg";
}

bool TakesEncodedMedia(GstElementFactory* factory) {
  const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
  if (!klass) return false;
  const std::string kind(klass);
  return kind.find("Demuxer") != std::string::npos || kind.find("Decoder") != std::string::npos ||
         kind.find("Parser") != std::string::npos;
}

// The structure names of the factory's always-present sink pads' caps.
void AddSinkTypes(GstElementFactory* factory, std::set<std::string>& types) {
  for (const GList* item = gst_element_factory_get_static_pad_templates(factory); item;
       item = item->next) {
    const auto* pad = static_cast<const GstStaticPadTemplate*>(item->data);
    if (pad->direction != GST_PAD_SINK) continue;
    const GstCapsRef caps(gst_static_pad_template_get_caps(const_cast<GstStaticPadTemplate*>(pad)));
    if (!caps || gst_caps_is_any(caps.get())) continue;
    for (guint i = 0; i < gst_caps_get_size(caps.get()); ++i) {
      const std::string name = gst_structure_get_name(gst_caps_get_structure(caps.get(), i));
      if (IsMediaType(name)) types.insert(name);
    }
  }
}

}  // namespace

std::vector<std::string> DecodableMediaTypes() {
  std::set<std::string> types(std::begin(kWellKnownTypes), std::end(kWellKnownTypes));
  try {
    EnsureGstInit();
  } catch (const std::exception&) {
    return {types.begin(), types.end()};  // no engine: only the names every desktop knows
  }
  const GstFeatureListRef factories(
      gst_registry_get_feature_list(gst_registry_get(), GST_TYPE_ELEMENT_FACTORY));
  for (const GList* item = factories.get(); item; item = item->next) {
    auto* factory = GST_ELEMENT_FACTORY(item->data);
    if (TakesEncodedMedia(factory)) AddSinkTypes(factory, types);
  }
  return {types.begin(), types.end()};
}

}  // namespace platform

// Owning handles for the GStreamer and GLib references the media code holds:
// each gives its reference back when it goes out of scope, so no code outside
// this file unreferences or frees anything by hand.
#pragma once

#include <gst/gst.h>

#include <memory>

namespace platform {

struct GstObjectUnref {
  void operator()(gpointer object) const { gst_object_unref(object); }
};
struct GstMessageUnref {
  void operator()(GstMessage* message) const { gst_message_unref(message); }
};
struct GstCapsUnref {
  void operator()(GstCaps* caps) const { gst_caps_unref(caps); }
};
struct GstStructureFree {
  void operator()(GstStructure* structure) const { gst_structure_free(structure); }
};
struct GstIteratorFree {
  void operator()(GstIterator* iterator) const { gst_iterator_free(iterator); }
};
// A list of plugin features (element factories among them) as the registry
// hands it out: every feature referenced, and the list itself.
struct GstFeatureListFree {
  void operator()(GList* features) const { gst_plugin_feature_list_free(features); }
};
struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
struct GFreeChars {
  void operator()(gchar* text) const { g_free(text); }
};

using GstElementRef = std::unique_ptr<GstElement, GstObjectUnref>;
using GstBusRef = std::unique_ptr<GstBus, GstObjectUnref>;
using GstPadRef = std::unique_ptr<GstPad, GstObjectUnref>;
using GstPluginRef = std::unique_ptr<GstPlugin, GstObjectUnref>;
using GstPluginFeatureRef = std::unique_ptr<GstPluginFeature, GstObjectUnref>;
using GstMessageRef = std::unique_ptr<GstMessage, GstMessageUnref>;
using GstCapsRef = std::unique_ptr<GstCaps, GstCapsUnref>;
using GstStructureRef = std::unique_ptr<GstStructure, GstStructureFree>;
using GstIteratorRef = std::unique_ptr<GstIterator, GstIteratorFree>;
using GstFeatureListRef = std::unique_ptr<GList, GstFeatureListFree>;
using GErrorRef = std::unique_ptr<GError, GErrorFree>;
using GCharsRef = std::unique_ptr<gchar, GFreeChars>;

// Makes an element and takes ownership of its floating reference; empty when
// the factory is not installed.
inline GstElementRef MakeElement(const char* factory) {
  GstElement* element = gst_element_factory_make(factory, nullptr);
  if (element) gst_object_ref_sink(element);
  return GstElementRef(element);
}

// A GValue that the iterators fill, unset when it goes out of scope.
class GValueHolder {
 public:
  GValueHolder() = default;
  ~GValueHolder() { g_value_unset(&value_); }
  GValueHolder(const GValueHolder&) = delete;
  GValueHolder& operator=(const GValueHolder&) = delete;

  GValue* get() { return &value_; }

 private:
  GValue value_ = G_VALUE_INIT;
};

}  // namespace platform

// Owning handles for the GStreamer and GLib references the media code holds
// for a moment: each gives its reference back when it goes out of scope.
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
struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
struct GFreeChars {
  void operator()(gchar* text) const { g_free(text); }
};

using GstElementRef = std::unique_ptr<GstElement, GstObjectUnref>;
using GstMessageRef = std::unique_ptr<GstMessage, GstMessageUnref>;
using GErrorRef = std::unique_ptr<GError, GErrorFree>;
using GCharsRef = std::unique_ptr<gchar, GFreeChars>;

// Makes an element and takes ownership of its floating reference; empty when
// the factory is not installed.
inline GstElementRef MakeElement(const char* factory) {
  GstElement* element = gst_element_factory_make(factory, nullptr);
  if (element) gst_object_ref_sink(element);
  return GstElementRef(element);
}

}  // namespace platform
